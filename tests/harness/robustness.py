# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The sanitized binary on a private X server, and what its windows show.

Builds on the end-to-end harness (harness.application): the binary runs with
AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer on, with no
printer reachable and a link opener that opens nothing. The helpers find the
application's visible windows by kind, answer its dialogs and read the
sanitizers' reports from its output.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

from harness.application import Application, ApplicationTest
from harness.design import APP_TITLE, FIELD_CONTROLS, box, command_box, tabs_to
from harness.x_server import XServer

SUPPRESSIONS = os.environ.get(
    "KALIMBRA_LSAN_SUPPRESSIONS",
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "robustness",
                 "lsan_suppressions.txt"))

# Client coordinates of the main window's controls, from its design.
FIELDS = {field: box(control) for field, control in FIELD_CONTROLS.items()}
COMMANDS = {name: command_box(accessible) for name, accessible in (
    ("new", "Nouveau"), ("compute", "Calculer"), ("copy", "Copier"), ("print", "Imprimer"),
    ("about", "A propos"), ("quit", "Quitter"))}
CHART = box("Chart1")
LINK = box("AsUrlLabel2")

# Lines of AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer reports.
REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)"
    r"|WARNING: (AddressSanitizer|LeakSanitizer)"
    r"|SUMMARY: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)"
    r"|runtime error: ")


def sanitizer_report(log):
    """The sanitizer report in an output, from its first line; empty when there is none."""
    match = REPORT.search(log)
    if not match:
        return ""
    start = log.rfind("\n", 0, match.start()) + 1
    return log[start:start + 20000]


def sanitizer_env(tools_dir):
    """The environment of the sanitized binary; tools_dir holds the stand-in link opener."""
    return {
        "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:"
                        "check_initialization_order=1:strict_init_order=1",
        "LSAN_OPTIONS": "suppressions=%s:print_suppressions=1" % SUPPRESSIONS,
        "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        # No scheduler behind this socket: Print finds no printer.
        "CUPS_SERVER": os.path.join(tools_dir, "no-cups-here.sock"),
        "PATH": tools_dir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
    }


class Window:
    """One visible window of the application, by kind."""

    MAIN, CONFIRMATION, ERROR_BOX, ABOUT_BOX, POPUP = (
        "main", "confirmation", "error box", "about box", "popup")

    def __init__(self, wid, kind, geometry):
        self.wid = wid
        self.kind = kind
        self.x, self.y, self.width, self.height = geometry

    def __repr__(self):
        return "%s %d at %d,%d %dx%d" % (self.kind, self.wid, self.x, self.y, self.width,
                                        self.height)


class SanitizedApplicationTest(ApplicationTest):
    """A test of the sanitized binary: its own X server, no printer, no link opener."""

    def setUp(self):
        if not os.environ.get("KALIMBRA_BINARY"):
            self.fail("KALIMBRA_BINARY names no binary")
        self.check_sanitized(os.environ["KALIMBRA_BINARY"])
        self.x = XServer()
        self.addCleanup(self.x.stop)
        self.tools = tempfile.mkdtemp(prefix="kalimbra-robustness-")
        self.addCleanup(shutil.rmtree, self.tools, True)
        self.opened_links = os.path.join(self.tools, "opened-links")
        opener = os.path.join(self.tools, "xdg-open")
        with open(opener, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.opened_links)
        os.chmod(opener, 0o700)
        self.windows_seen = {}
        self.start_application()

    def check_sanitized(self, binary):
        needed = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True,
                                check=True).stdout
        if "libasan" not in needed or "libubsan" not in needed:
            self.fail("%s is not built with AddressSanitizer and UBSan: use the asan preset"
                      % binary)

    def start_application(self):
        self.app = Application(self.x, self.lang, extra_env=sanitizer_env(self.tools))
        self.addCleanup(self.app.stop)
        self.app.wait_for_log(r"kalimbra\.startup", timeout=180)
        self.windows_seen = {}

    def output(self, app=None):
        """The application's output so far, however it is encoded."""
        log = (app or self.app).log
        log.flush()
        fd = log.fileno()
        return os.pread(fd, os.fstat(fd).st_size, 0).decode("utf-8", "replace")

    def assert_no_sanitizer_report(self, app=None):
        report = sanitizer_report(self.output(app))
        if report:
            self.fail("sanitizer report in the application's output:\n" + report)

    def wait_for_end(self, timeout=180):
        """The exit status once the process has ended (LeakSanitizer runs at exit)."""
        try:
            return self.app.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.fail("the application did not end within %d s" % timeout)

    # windows
    def windows(self):
        """The application's visible windows; the main window first."""
        for _ in range(3):
            # xdotool prints nothing when a window vanishes while it searches
            out = subprocess.run(
                ["xdotool", "search", "--all", "--onlyvisible", "--pid",
                 str(self.app.process.pid), "--name", ""],
                env=self.x.env(), capture_output=True, text=True).stdout
            if out.strip() or self.app.process.poll() is not None:
                break
            time.sleep(0.02)
        found = []
        for wid in map(int, out.split()):
            if wid not in self.windows_seen:
                window = self.describe(wid)
                if window is None:
                    continue
                self.windows_seen[wid] = window
            found.append(self.windows_seen[wid])
        return sorted(found, key=lambda w: w.kind != Window.MAIN)

    def describe(self, wid):
        props = subprocess.run(["xprop", "-id", str(wid), "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE"],
                               env=self.x.env(), capture_output=True).stdout.decode(
                                   "utf-8", "replace")
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(wid)],
                               env=self.x.env(), capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        if not {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
            return None  # gone meanwhile
        geometry = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        match = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', props)
        name = match.group(1) if match else ""
        is_dialog = "_NET_WM_WINDOW_TYPE_DIALOG" in props
        if name == APP_TITLE and not is_dialog:
            kind = Window.MAIN
        elif name.startswith("Confirmation"):
            kind = Window.CONFIRMATION
        elif name.startswith(" A propos"):
            kind = Window.ABOUT_BOX
        elif name == APP_TITLE:
            kind = Window.ERROR_BOX
        else:
            kind = Window.POPUP  # a menu or the pick list's list
        return Window(wid, kind, geometry)

    def dialogs(self):
        return [w for w in self.windows() if w.kind != Window.MAIN]

    def wait_for_focus(self, window, timeout=2):
        """Waits until the window holds the keyboard focus; False when it never does."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = subprocess.run(["xdotool", "getwindowfocus"], env=self.x.env(),
                                 capture_output=True, text=True).stdout.strip()
            if out == str(window.wid):
                return True
            if self.app.process.poll() is not None:
                return False
            time.sleep(0.01)
        return False

    # the clipboard
    def set_clipboard(self, data, target="UTF8_STRING"):
        """Puts bytes on the clipboard, served by xclip until someone else takes it."""
        subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-i"], input=data,
                       env=self.x.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=True)

    def clipboard_after(self, marker, timeout=5):
        """The clipboard's text once it no longer holds the marker; None on time-out."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                text = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                      env=self.x.env(), capture_output=True,
                                      timeout=5).stdout.decode("utf-8", "replace")
            except subprocess.TimeoutExpired:
                text = marker
            if text != marker:
                return text
            if self.app.process.poll() is not None:
                return None
            time.sleep(0.02)
        return None

    def measure_questions(self):
        """The size of each command's question, asked once and answered Non.

        The confirmation dialog's text cannot be copied, but the three messages
        differ in length, so their dialogs differ in size."""
        self.question_sizes = {}
        for name in ("copy", "print", "quit"):
            self.command(name)
            window = self.confirmation()
            self.question_sizes[name] = (window.width, window.height)
            self.answer_no(window)
            self.wait_for(lambda: window.wid not in [w.wid for w in self.windows()],
                          what="the question to close")

    def is_quit_question(self, window):
        """Whether a confirmation may be the Quit question (when sizes tell nothing)."""
        size = (window.width, window.height)
        others = [s for name, s in self.question_sizes.items() if name != "quit"]
        return size not in others or size == self.question_sizes["quit"]

    # input on any window, in screen coordinates
    def click_at(self, sx, sy, button=1, repeat=1):
        """Clicks; repeated clicks come 30 ms apart, well within a double click."""
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "click", "--repeat", str(repeat),
                   "--delay", "30" if repeat > 1 else "0", str(button))

    def click_inside(self, window, fx, fy, button=1):
        """A click at a fraction of a window's width and height."""
        self.click_at(window.x + int(fx * (window.width - 1)),
                      window.y + int(fy * (window.height - 1)), button)

    def answer_no(self, window, key="n"):
        """Answers a confirmation with Non (the N key) or Escape."""
        if self.wait_for_focus(window):
            self.keys(key)

    def close_dialogs(self, timeout=60):
        """Closes every dialog, menu and the about box, answering no to questions."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.app.process.poll() is not None:
                self.fail("the application ended while its dialogs were being closed:\n"
                          + self.output()[-5000:])
            dialogs = self.dialogs()
            if not dialogs:
                return
            window = dialogs[-1]
            if window.kind == Window.CONFIRMATION:
                self.answer_no(window)
            elif window.kind == Window.ERROR_BOX:
                if self.wait_for_focus(window):
                    self.keys("Return")
            elif window.kind == Window.ABOUT_BOX:
                self.click_inside(window, 0.05, 0.3, button=3)
            else:
                self.keys("Escape")
            time.sleep(0.1)
        self.fail("dialogs still open: %r" % self.dialogs())

    def command(self, name):
        x, y, w, h = COMMANDS[name]
        self.click(x + w // 2, y + h // 2)

    def confirmation(self, timeout=30):
        """The open confirmation once it holds the focus."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window in self.dialogs():
                if window.kind == Window.CONFIRMATION and self.wait_for_focus(window):
                    return window
            if self.app.process.poll() is not None:
                self.fail("the application ended instead of asking:\n" + self.output()[-5000:])
            time.sleep(0.02)
        self.fail("no confirmation dialog")

    def answer_yes(self, window):
        """Return on the focused confirmation (Oui is the default), until it closes."""
        for _ in range(5):
            self.keys("Return")
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                if self.app.process.poll() is not None or window.wid not in [
                        w.wid for w in self.windows()]:
                    return
                time.sleep(0.02)
        self.fail("the confirmation did not close")

    def read_field_by_tabs(self, name):
        """A field's text, reached with Tab from the chart and copied with Ctrl+C."""
        marker = "kalimbra-robustness-%f" % time.monotonic()
        self.set_clipboard(marker.encode())
        self.click(300, 160)  # the chart takes the focus
        self.keys(*(["Tab"] * tabs_to(FIELD_CONTROLS[name])))
        self.keys("ctrl+a", "ctrl+c")
        return self.clipboard_after(marker)
