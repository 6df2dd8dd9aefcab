# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A private CUPS print queue for the tests.

A scheduler of the tests' own, in a temporary folder: its cupsd.conf listens
on a Unix socket in that folder only, its cups-files.conf keeps every file
inside the folder, and its ServerBin is a folder of links to the system's CUPS
programs plus a backend/ folder holding the project's capture backend. Clients
reach it through CUPS_SERVER; the machine's own printers are never touched.

Variants:
  "default"     one raw capture queue, made the default
  "failing"     one raw queue whose backend fails every job, made the default
  "no-default"  two raw capture queues, neither the default
  "empty"       the scheduler runs with no queue
  "none"        no scheduler at all (CUPS_SERVER names a socket nobody serves)
"""

import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time

VARIANTS = ("default", "failing", "no-default", "empty", "none")
QUEUE = "kalimbra-capture"
SECOND_QUEUE = "kalimbra-capture-2"
_HERE = os.path.dirname(os.path.abspath(__file__))
_SYSTEM_SERVER_BIN = "/usr/lib/cups"
_SYSTEM_DATA_DIR = "/usr/share/cups"

_CUPSD_CONF = """\
LogLevel warn
MaxLogSize 0
Listen {root}/socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultShared No
DefaultAuthType None
DefaultEncryption Never
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
"""

_CUPS_FILES_CONF = """\
ServerRoot {root}
RequestRoot {root}/spool
CacheDir {root}/cache
StateDir {root}/state
TempDir {root}/tmp
ErrorLog {root}/log/error_log
AccessLog {root}/log/access_log
PageLog {root}/log/page_log
Printcap {root}/printcap
ServerBin {root}/bin
DataDir {data}
SystemGroup root
FileDevice No
"""


class PrintQueueError(RuntimeError):
    pass


class PrintQueue:
    """One private scheduler; use as a context manager, or start() and stop()."""

    def __init__(self, variant="default"):
        if variant not in VARIANTS:
            raise ValueError("unknown print queue variant %r" % variant)
        self.variant = variant
        self.root = tempfile.mkdtemp(prefix="kalimbra-cups-")
        self.socket = os.path.join(self.root, "socket")
        self.capture = os.path.join(self.root, "capture")
        self.home = os.path.join(self.root, "home")
        self.process = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def env(self):
        """The environment of a client that reaches this scheduler and no other printer."""
        env = {key: value for key, value in os.environ.items()
               if key not in ("PRINTER", "LPDEST")}
        env.update(self.client_env())
        return env

    def client_env(self):
        """The variables to add to a client's environment: the scheduler, and a home
        of its own, so that no ~/.cups/lpoptions of the user names a default."""
        return {"CUPS_SERVER": self.socket, "HOME": self.home}

    # life cycle
    def start(self):
        os.makedirs(self.capture)
        os.makedirs(self.home)
        if self.variant == "none":
            return
        self._write_configuration()
        with open(self._path("log", "cupsd_output"), "w", encoding="utf-8") as output:
            self.process = subprocess.Popen(
                ["cupsd", "-f", "-c", self._path("cupsd.conf"), "-s",
                 self._path("cups-files.conf")], stdout=output, stderr=subprocess.STDOUT)
        self._wait_until_serving()
        if self.variant in ("default", "no-default"):
            self.add_queue(QUEUE)
        if self.variant == "no-default":
            self.add_queue(SECOND_QUEUE)
        if self.variant == "default":
            self.make_default(QUEUE)
        if self.variant == "failing":
            self._admin("lpadmin", "-p", QUEUE, "-E", "-v", "failing:/", "-m", "raw")
            self.make_default(QUEUE)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGCONT)
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        self.process = None
        shutil.rmtree(self.root, ignore_errors=True)

    # queues
    def add_queue(self, name):
        self._admin("lpadmin", "-p", name, "-E", "-v", "capture:" + self.capture, "-m", "raw")

    def make_default(self, name):
        self._admin("lpadmin", "-d", name)

    # misbehaviour
    def freeze(self):
        """The scheduler stops answering: its clients' calls wait."""
        os.kill(self.process.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.process.pid, signal.SIGCONT)

    def kill(self):
        """The scheduler dies at once, frozen or not."""
        self.process.kill()
        self.process.wait(timeout=10)

    def reject(self, name=QUEUE):
        """The queue refuses new jobs (server-error-not-accepting-jobs)."""
        self._admin("cupsreject", name)

    def delete_queue(self, name=QUEUE):
        """The queue is deleted from the scheduler."""
        self._admin("lpadmin", "-x", name)

    def jobs_taken(self):
        """The number of jobs the scheduler holds, finished or not."""
        out = subprocess.run(["lpstat", "-W", "all", "-o"], env=dict(self.env(), LC_ALL="C"),
                             capture_output=True, text=True).stdout
        return len(out.splitlines())

    def jobs_not_completed(self):
        """The number of jobs the scheduler still means to print."""
        out = subprocess.run(["lpstat", "-o"], env=dict(self.env(), LC_ALL="C"),
                             capture_output=True, text=True).stdout
        return len(out.splitlines())

    # captured jobs
    def jobs(self):
        """The captured jobs, oldest first, each a dict: pdf, title, copies, options."""
        found = []
        for pdf in glob.glob(os.path.join(self.capture, "job-*.pdf")):
            stem = pdf[:-len(".pdf")]
            with open(stem + ".title", encoding="utf-8") as title_file:
                title = title_file.read()
            with open(stem + ".options", encoding="utf-8") as options_file:
                copies, options = (options_file.read().split("\n") + [""])[:2]
            found.append({"id": int(stem.rsplit("-", 1)[1]), "pdf": pdf, "title": title,
                          "copies": copies, "options": options})
        return sorted(found, key=lambda job: job["id"])

    def wait_for_jobs(self, count, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            jobs = self.jobs()
            if len(jobs) >= count:
                return jobs
            time.sleep(0.02)
        raise PrintQueueError("%d job(s) captured, %d expected; scheduler log: %s"
                              % (len(self.jobs()), count, self.error_log()))

    def error_log(self):
        text = ""
        for name in ("cupsd_output", "error_log"):
            try:
                with open(self._path("log", name), encoding="utf-8", errors="replace") as log:
                    text += log.read()
            except OSError:
                pass
        return text

    # inside
    def _path(self, *parts):
        return os.path.join(self.root, *parts)

    def _write_configuration(self):
        for folder in ("spool", "spool/tmp", "cache", "state", "tmp", "log", "ppd", "bin",
                       "bin/backend"):
            os.makedirs(self._path(folder), exist_ok=True)
        os.chmod(self._path("spool"), 0o710)
        for program_folder in ("cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"):
            target = os.path.join(_SYSTEM_SERVER_BIN, program_folder)
            if os.path.isdir(target):
                os.symlink(target, self._path("bin", program_folder))
        for name in ("capture", "failing"):
            backend = self._path("bin", "backend", name)
            shutil.copyfile(os.path.join(_HERE, name + "_backend"), backend)
            # A root-owned backend of mode 0700 runs as root, so it may write the capture folder.
            os.chmod(backend, 0o700)
        with open(self._path("cupsd.conf"), "w", encoding="utf-8") as conf:
            conf.write(_CUPSD_CONF.format(root=self.root))
        with open(self._path("cups-files.conf"), "w", encoding="utf-8") as conf:
            conf.write(_CUPS_FILES_CONF.format(root=self.root, data=_SYSTEM_DATA_DIR))

    def _wait_until_serving(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise PrintQueueError("cupsd ended: " + self.error_log())
            if os.path.exists(self.socket) and subprocess.run(
                    ["lpstat", "-r"], env=dict(self.env(), LC_ALL="C"), capture_output=True,
                    text=True).stdout.strip() == "scheduler is running":
                return
            time.sleep(0.02)
        raise PrintQueueError("cupsd did not start: " + self.error_log())

    def _admin(self, *command):
        result = subprocess.run(command, env=dict(self.env(), LC_ALL="C"), capture_output=True,
                                text=True)
        if result.returncode != 0:
            raise PrintQueueError("%s failed: %s %s" % (" ".join(command), result.stderr,
                                                         self.error_log()))
