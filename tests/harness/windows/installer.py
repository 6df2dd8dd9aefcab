# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer under Wine, for its suites: the installers of the
test run (made by test-installers), computers that are private Wine prefixes
showing Windows 10, what an installation leaves on drive C: and in the
registry, the program opened from where it was installed, and the windows of
the installer as the Windows API shows them, clicked as the mouse does
(window_controls.exe).

The installer and the uninstaller run through run_command.exe, which starts
a command line word for word, as Windows starts the uninstall command of
Add/Remove Programs, and as the user of a standard account when asked."""

import fnmatch
import getpass
import json
import os
import subprocess
import tempfile
import unittest
from typing import NamedTuple

from harness.windows import wine_prefix
from harness.windows.state import drive_c_contents, registry_keys
from harness.x_server import XServer, poll

INSTALLERS = os.environ.get("KALIMBRA_INSTALLERS", "")
TEMPLATE = os.environ.get("KALIMBRA_WINE_TEMPLATE", "")
VERSION = os.environ.get("KALIMBRA_VERSION", "")
OLDER_VERSION = os.environ.get("KALIMBRA_OLDER_VERSION", "")
RUN_COMMAND = os.environ.get("KALIMBRA_RUN_COMMAND", "")
WINDOW_CONTROLS = os.environ.get("KALIMBRA_WINDOW_CONTROLS", "")

# The installer's statuses, as the README documents them.
FAILED, PROGRAM_OPEN, OLD_WINDOWS, NO_RIGHTS, INSTALLED_FOR_ALL = 2, 3, 4, 5, 6

TIMEOUT = 300
TITLE = "Installation de KALIMBRA"
UNINSTALL_TITLE = "Désinstallation de KALIMBRA"
PROGRAM_TITLE = "KALIMBRA ( Version %s )" % VERSION
# Wine's server and the programs it runs for itself in every session.
WINE_PROGRAMS = ("wineserver", "wineserver64", "/services.exe", "/explorer.exe",
                 "/winedevice.exe", "/plugplay.exe", "/svchost.exe", "/rpcss.exe")
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\KALIMBRA"
USER = getpass.getuser()


class Mode(NamedTuple):
    """Whom an installation is for, and where it goes."""
    switch: str
    folder: tuple
    start_menu: tuple
    registry: str

    @property
    def windows_folder(self):
        return "C:\\" + "\\".join(self.folder)

    def installed(self):
        """What an installation in this mode puts on drive C:, and nothing else."""
        folder = "/".join(self.folder)
        files = {folder} | {folder + "/" + name for name in
                            ("kalimbra.exe", "copyright.txt", "COPYING.txt", "Uninstall.exe")}
        return files | {"/".join(self.start_menu) + "/KALIMBRA.lnk"}


ALL_USERS = Mode("/AllUsers", ("Program Files", "KALIMBRA"),
                 ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"), "HKLM")
CURRENT_USER = Mode("/CurrentUser", ("users", USER, "AppData", "Local", "Programs", "KALIMBRA"),
                    ("users", USER, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                     "Programs"), "HKCU")
MODES = (ALL_USERS, CURRENT_USER)

# What stays after an uninstallation, as on Windows: the copy of itself that
# an uninstaller runs from, in the user's temporary folder, which Windows
# deletes at its next start; and the folder of the user's own programs and
# the key of the user's Add/Remove Programs entries, both Windows' own, which
# the first installation for the user made.
LEFT_BY_WINDOWS = ("users/*/Temp/~nsu*.tmp", "users/*/Temp/~nsu*.tmp/*", "users/*/Temp/ns*.tmp",
                   "users/*/AppData/Local/Programs",
                   r"user.reg[[]Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")


def require_build():
    if not (INSTALLERS and TEMPLATE and VERSION and OLDER_VERSION and RUN_COMMAND
            and WINDOW_CONTROLS):
        raise unittest.SkipTest("KALIMBRA_INSTALLERS, KALIMBRA_WINE_TEMPLATE, KALIMBRA_VERSION, "
                                "KALIMBRA_OLDER_VERSION, KALIMBRA_RUN_COMMAND and "
                                "KALIMBRA_WINDOW_CONTROLS name no build")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def installer_file(version=None):
    """The installer of a version, by default the build's."""
    return os.path.join(INSTALLERS, "kalimbra-%s-win64.exe" % (version or VERSION))


def installer(version=None):
    """The installer of a version, as a Windows path."""
    return windows_path(installer_file(version))


def left_by_windows(paths):
    """Paths of drive C: or registry keys, less those Windows leaves."""
    return {path for path in paths
            if not any(fnmatch.fnmatch(path, pattern) for pattern in LEFT_BY_WINDOWS)}


class Computer:
    """A private Wine prefix that shows a version of Windows (Wine's own
    default here is Windows 7), with an X server of its own and openbox when
    its windows are looked at."""

    def __init__(self, windows="win10", display=False):
        self.prefix = wine_prefix.PrivatePrefix(TEMPLATE)
        self.x = None
        try:
            if display:
                self.x = XServer()
                self.x.start_manager("openbox")
            self._start_server()
            self.prefix.set_windows_version(windows)
        except BaseException:
            self.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        self.prefix.stop()
        if self.x:
            self.x.stop()

    def env(self):
        return self.prefix.env({"DISPLAY": self.x.display} if self.x else None)

    def _start_server(self):
        """A server that stays when no program runs, so that each program
        starts in a fraction of a second instead of two, with Wine's own
        programs started: they stay with it, holding the output streams of
        the program they were started for, which is why a program's output
        is read from a file, never a pipe."""
        subprocess.run(["wineserver", "--persistent"], env=self.env(), check=True,
                       timeout=TIMEOUT)
        subprocess.run(["wine", "cmd", "/c", "exit"], env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=TIMEOUT)

    def output(self, *command):
        """A program's status and what it wrote on its standard output."""
        with tempfile.TemporaryFile() as out:
            status = subprocess.run(["wine", *command], env=self.env(), stdout=out,
                                    stderr=subprocess.DEVNULL, timeout=TIMEOUT).returncode
            out.seek(0)
            return status, out.read().decode("utf-8", "replace")

    def _command(self, command_line, standard_user):
        return ["wine", RUN_COMMAND, *(["--standard-user"] if standard_user else []),
                command_line]

    def run(self, command_line, standard_user=False):
        """Runs a command line to its end; its status."""
        return subprocess.run(self._command(command_line, standard_user), env=self.env(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=TIMEOUT).returncode

    def start(self, command_line, standard_user=False):
        """Starts a command line; the process of run_command.exe, which ends with it."""
        return subprocess.Popen(self._command(command_line, standard_user), env=self.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def programs(self):
        """The command lines of the programs running in the computer, but
        Wine's own."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as environ:
                    if b"WINEPREFIX=" + self.prefix.path.encode() + b"\0" not in environ.read():
                        continue
                with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
                    command = cmdline.read().decode("utf-8", "replace").replace("\0", " ")
            except OSError:
                continue
            program = command.split()[0].lower().replace("\\", "/") if command else ""
            if program and not program.endswith(WINE_PROGRAMS):
                found.append(command)
        return found

    def settle(self, timeout=60):
        """Waits for every program of the computer to end: an uninstaller
        leaves the end of its work to a copy of itself."""
        if not poll(lambda: not self.programs(), timeout, interval=0.1):
            raise AssertionError("still running: %s" % self.programs())

    def install(self, *switches, version=None, standard_user=False):
        """Installs silently; the installer's status."""
        return self.run(" ".join(['"%s"' % installer(version), "/S", *switches]),
                        standard_user=standard_user)

    def uninstall(self, mode, standard_user=False):
        """Uninstalls silently by the command Add/Remove Programs holds for
        scripts; the status."""
        return self.run(self.entry(mode)["QuietUninstallString"], standard_user=standard_user)

    def entry(self, mode, view=64):
        """The values of KALIMBRA's entry in Add/Remove Programs for a mode,
        in the 64-bit or 32-bit view of the registry, by name; None when there
        is none. (state.registry_values reads a pipe, which waits for
        Wine's own programs to end: with a server that stays, they never do.)"""
        status, out = self.output("reg", "query", mode.registry + "\\" + UNINSTALL_KEY,
                                  "/reg:%d" % view)
        if status != 0:
            return None
        values = {}
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def entries(self):
        """The versions KALIMBRA's entries in Add/Remove Programs show, by mode."""
        found = {}
        for mode in MODES:
            values = self.entry(mode)
            if values is not None:
                found[mode] = values.get("DisplayVersion")
        return found

    def drive_c(self, *parts):
        return self.prefix.drive_c(*parts)

    def contents(self):
        """Every folder and file of drive C:, as paths relative to it."""
        return drive_c_contents(self.prefix)

    def registry_keys(self):
        """Every key of the registry, from the files Wine writes as its server
        ends, which ends every program of the computer."""
        subprocess.run(["wineserver", "--kill"], env=self.env(), check=True, timeout=TIMEOUT)
        subprocess.run(["wineserver", "--wait"], env=self.env(), check=True, timeout=TIMEOUT)
        self._start_server()
        return registry_keys(self.prefix)

    def snapshot(self):
        """What is installed: every path under the mode folders with its
        size and time, and the entries of Add/Remove Programs."""
        files = {}
        for mode in MODES:
            for folder, _, names in os.walk(self.drive_c(*mode.folder)):
                for name in names:
                    path = os.path.join(folder, name)
                    files[path] = (os.path.getsize(path), os.path.getmtime(path))
        return files, {mode: self.entry(mode) for mode in MODES}

    def open_program(self, mode):
        return OpenProgram(self, mode)


class OpenProgram:
    """KALIMBRA started from where it was installed, running until closed."""

    def __init__(self, computer, mode):
        self.process = subprocess.Popen(["wine", mode.windows_folder + "\\kalimbra.exe"],
                                        env=computer.env(), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        screen = Screen(computer)
        if not poll(lambda: screen.window(PROGRAM_TITLE) or self.process.poll() is not None, 60,
                    interval=0.2) or self.process.poll() is not None:
            self.close()
            raise AssertionError("KALIMBRA did not open")

    def close(self):
        """Ends the program, as closing it does: its process goes."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=30)


class Screen:
    """The windows of a computer, control by control."""

    def __init__(self, computer):
        self.computer = computer

    def windows(self):
        out = self.computer.output(WINDOW_CONTROLS, "list")[1]
        return json.loads(out) if out.strip() else []

    def window(self, title):
        """The visible window of that title, or None."""
        return next((window for window in self.windows() if window["title"] == title), None)

    def wait_for(self, title, text, timeout=60, besides=None):
        """A window of that title once it shows a control with that text;
        another window than `besides` when given (a message box asked again)."""
        other_than = besides["handle"] if besides else None

        def shown():
            return next((window for window in self.windows()
                         if window["title"] == title and window["handle"] != other_than
                         and control(window, text)), None)
        window = poll(shown, timeout, interval=0.2)
        if not window:
            raise AssertionError("no window %r showing %r; shown: %s" % (
                title, text, json.dumps(self.windows(), ensure_ascii=False)[:3000]))
        return window

    def click(self, title, text, timeout=30):
        """Clicks the enabled control showing that text in the window of that title."""
        if not poll(lambda: self.computer.output(WINDOW_CONTROLS, "click", title, text)[0] == 0,
                    timeout, interval=0.2):
            raise AssertionError("no %r to click in %r" % (text, title))


def control(window, text):
    """The control of a window whose text is `text` or starts with it, or None."""
    return next((each for each in window["controls"] if each["text"].startswith(text)), None)


def texts(window):
    return [each["text"] for each in window["controls"] if each["text"]]
