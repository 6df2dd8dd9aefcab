# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Drives the real KALIMBRA binary on a private X server.

Each test gets its own Xvfb (the server picks a free display), a root window
in a known colour, and the application started under chosen regional
settings. Input goes through xdotool, the clipboard through xclip, pixels
through ImageMagick, as a user's would.

ApplicationTest gives the suites small methods for each step where platforms
differ (how the program is started, how a click is made, how the clipboard
is read, what the summary's copy is), which a platform's mixin overrides
(harness.windows.program for kalimbra.exe under Wine); a suite's test calls
them and is run unchanged on either.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from harness.colours import design_colour, hex_name, near
from harness.design import FIELD_CONTROLS, ORIGIN, PATIENT_FIELDS, SCREEN_CENTRE, box
from harness.pixels import inside, most_common
from harness.screenshot import Screenshot
from harness.x_server import SCREEN, XServer, poll

BINARY = os.environ.get("KALIMBRA_BINARY", "")
# What the clipboard holds before the keys of a copy: the text they copy replaces it.
NOTHING_COPIED = "KALIMBRA tests: nothing copied yet"
# How long a copy's keys may take to reach the clipboard before they are pressed again.
COPY_KEYS_AGAIN_AFTER = 0.5
# The summary's first and last labels, as it writes them.
_SUMMARY_START, _SUMMARY_LAST = (field["label"] + " : "
                                 for field in (PATIENT_FIELDS[0], PATIENT_FIELDS[-1]))


class Application:
    """The real binary, with its start-up and print traces on."""

    def __init__(self, x, lang="fr_FR.UTF-8", extra_env=None, terminal=None, arguments=(),
                 program=None):
        """`terminal`, the path of a terminal device, becomes the program's
        controlling terminal, as when it is started from a terminal window;
        `arguments` make its command line; `program` is the binary,
        KALIMBRA_BINARY unless given."""
        self.x = x
        self.log = tempfile.TemporaryFile(mode="w+")
        env = x.env(LANG=lang, QT_LOGGING_RULES="kalimbra.*.info=true", **(extra_env or {}))
        env.pop("LC_ALL", None)
        # A session leader that opens a terminal takes it as its controlling terminal.
        self.process = subprocess.Popen(
            [program or BINARY, *arguments], env=env, stdout=self.log, stderr=subprocess.STDOUT,
            start_new_session=terminal is not None,
            preexec_fn=(lambda: os.close(os.open(terminal, os.O_RDWR))) if terminal else None)

    def wait_for_log(self, pattern, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.log.seek(0)
            text = self.log.read()
            if re.search(pattern, text):
                return text
            if self.process.poll() is not None:
                raise AssertionError("the application ended: " + text)
            time.sleep(0.02)
        raise AssertionError("no %r in the log: %s" % (pattern, text))

    def wait_until_started(self):
        self.wait_for_log(r"kalimbra\.startup")

    def windows(self, title_pattern):
        """The ids of its visible windows whose title matches the pattern; none is no error."""
        out = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
             "--name", title_pattern], env=self.x.env(), capture_output=True, text=True).stdout
        return out.split()

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        self.log.close()


def start_application(test, screen=SCREEN, scale=1, program=None):
    """The application (KALIMBRA_BINARY unless `program` is given) at a scale
    factor on an X server of its own of that size, both stopped when the test
    ends."""
    if not (program or BINARY):
        test.fail("KALIMBRA_BINARY names no binary")
    x = XServer(screen)
    test.addCleanup(x.stop)
    app = Application(x, extra_env={"QT_SCALE_FACTOR": str(scale)}, program=program)
    test.addCleanup(app.stop)
    app.wait_until_started()
    return app


class ApplicationTest(unittest.TestCase):
    """A test with its own X server and the application started."""

    lang = "fr_FR.UTF-8"
    managers = ()  # started on the display before the application
    screen = SCREEN  # the X server's size
    scale = 1  # the display's device pixels to a pixel of the design
    x_arguments = ()  # of the X server
    arguments = ()  # of the application

    def setUp(self):
        self.x = XServer(self.screen, extra_args=self.x_arguments)
        self.addCleanup(self.x.stop)
        self.start_managers()
        self.prepare_display()
        self.app = self.start_application()
        self.addCleanup(self.app.stop)
        self.app.wait_until_started()
        self.windows_at_start = set(self.search_windows(""))

    def start_application(self):
        """The application, started on the test's display."""
        if not BINARY:
            self.fail("KALIMBRA_BINARY names no binary")
        return Application(self.x, self.lang, extra_env=self.extra_env(),
                           terminal=self.controlling_terminal(), arguments=self.arguments)

    def start_managers(self):
        """Starts the managers on the display, before the application."""
        for manager in self.managers:
            self.x.start_manager(manager)

    def prepare_display(self):
        """Sets the display up further, before the application starts."""

    def extra_env(self):
        """Environment variables of the application besides its regional settings."""
        return {}

    def controlling_terminal(self):
        """The path of the application's controlling terminal; none by default."""
        return None

    def window_origin(self):
        """Where the main window's client area begins on the screen."""
        return ORIGIN

    # input, in client coordinates of the main window
    def screen_point(self, x, y):
        left, top = self.window_origin()
        return left + int(x * self.scale), top + int(y * self.scale)

    def click_screen(self, sx, sy, button=1):
        """Moves the pointer to a point of the screen and clicks there."""
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "click", "--delay", "0",
                   str(button))

    def click(self, x, y, button=1):
        self.click_screen(*self.screen_point(x, y), button)

    def keys(self, *keys):
        self.x.run("xdotool", "key", "--delay", "20", *keys)

    def type_text(self, text):
        self.x.run("xdotool", "type", "--delay", "20", text)

    def replace_field_text(self, x, y, text):
        """Clicks into a field, selects its whole text and types over it."""
        self.click(x, y)
        self.keys("ctrl+a", "BackSpace")
        if text:
            self.type_text(text)

    def put_on_clipboard(self, text, selection="clipboard"):
        """Puts a text on the clipboard (or the primary selection), served by
        xclip until someone else takes it."""
        subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode("utf-8"),
                       env=self.x.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=True)

    # output
    def clipboard(self):
        """The clipboard's text, line breaks untranslated."""
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.x.env(),
                              capture_output=True, timeout=10).stdout.decode("utf-8")

    def pixel(self, sx, sy):
        """The colour of one screen pixel."""
        out = self.x.run("import", "-window", "root", "-crop", "1x1+%d+%d" % (sx, sy), "+repage",
                         "-depth", "8", "txt:-")
        match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
        return tuple(int(v) for v in match.groups())

    def screenshot(self, path):
        self.x.run("import", "-window", "root", path)

    def screen_pixels(self, keep=None):
        """A Screenshot of the whole screen; also saved as the file `keep`."""
        path = os.path.join(self.x.runtime, "screen.png")
        self.screenshot(path)
        if keep:
            shutil.copyfile(path, keep)
        return Screenshot.from_png(path)

    def client_rows(self, shot, box):
        """Rows of a Screenshot's pixels of a box in the main window's client coordinates."""
        left, top, width, height = box
        return shot.region(*self.screen_point(left, top), width, height)

    def assert_box_colour(self, shot, control, role, area=None):
        """The colour most pixels of a control show, inside its border (or of
        `area`, a part of it), is the design's colour of the control for
        `role`; the failure names the control and both colours."""
        expected = design_colour(control, role)
        shown = most_common(self.client_rows(shot, area or inside(box(control))))
        if not near(shown, expected):
            fields = [field for field, shown_by in FIELD_CONTROLS.items() if shown_by == control]
            self.fail("%s%s: the screen shows %s where the design's %s is %s"
                      % (control, " (the %s field)" % fields[0] if fields else "",
                         hex_name(shown), role, hex_name(expected)))

    def window_under(self, sx, sy):
        out = self.x.run("xdotool", "mousemove", str(sx), str(sy), "getmouselocation",
                         "--shell")
        return int(re.search(r"WINDOW=(\d+)", out).group(1))

    def frame_of(self, window):
        """The top-level window that holds a window, as the pointer finds it:
        the window itself with no window manager, the manager's frame around
        it with one."""
        while True:
            tree = self.x.run("xwininfo", "-tree", "-id", str(window))
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
            if parent == self.root_window():
                return int(window)
            window = parent

    def root_window(self):
        out = self.x.run("xdotool", "search", "--maxdepth", "0", "--name", "")
        return int(out.split()[0]) if out.split() else 0

    def wait_for(self, condition, timeout=10, what="condition"):
        value = poll(condition, timeout)
        if not value:
            self.fail("timed out waiting for " + what)
        return value

    def wait_for_clipboard(self, accepts, what="the summary on the clipboard"):
        """The clipboard's text, once accepts(text) holds."""
        def accepted():
            text = self.clipboard()
            return text if accepts(text) else None
        return self.wait_for(accepted, timeout=20, what=what)

    def search_windows(self, title_pattern):
        """The ids of the application's visible windows whose title matches the pattern."""
        return self.app.windows(title_pattern)

    def visible_windows(self, title_pattern):
        """Those of search_windows opened since start-up: the main window bears the
        application title, as the error box does."""
        return [w for w in self.search_windows(title_pattern) if w not in self.windows_at_start]

    def modal_window(self, title_pattern, timeout=10):
        """The id of the application's visible window, opened since start-up,
        whose title matches the pattern."""
        return self.wait_for(lambda: (self.visible_windows(title_pattern) or [None])[-1],
                             timeout, what="a window named " + title_pattern)

    def wait_until_closed(self, title_pattern):
        self.wait_for(lambda: not self.visible_windows(title_pattern),
                      what="no window named " + title_pattern)

    def copy_with_keys(self, *keys):
        """The text that the keys copy from the program to the clipboard.

        A mark goes on the clipboard first, and the copy is the text that
        replaces it: never a text left there before, nor the answer of a
        clipboard that has not caught up yet. The keys are pressed again
        while nothing has replaced it, since a window just mapped may miss
        them; an empty field copies nothing, and fails the test."""
        self.put_on_clipboard(NOTHING_COPIED)
        self.wait_for(lambda: self.clipboard() == NOTHING_COPIED, what="the mark on the clipboard")

        def copied():
            text = self.clipboard()
            return text if text != NOTHING_COPIED else None
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.keys(*keys)
            text = poll(copied, COPY_KEYS_AGAIN_AFTER)
            if text:
                return text
        self.fail("nothing that %s copied reached the clipboard" % "+".join(keys))

    def copied_from_focus(self):
        """The whole text of the field with the focus, through the clipboard."""
        return self.copy_with_keys("ctrl+a", "ctrl+c")

    def read_field(self, tabs):
        """The text of the field `tabs` Tab presses after the chart, through the clipboard."""
        self.click(300, 160)  # the chart takes the focus
        self.keys(*(["Tab"] * tabs))
        return self.copied_from_focus()

    def copied_text(self):
        """The text of the box at the screen's centre, where the program's
        boxes open, copied with Ctrl+C."""
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        return self.copy_with_keys("ctrl+c")

    def copied_summary(self):
        """The summary that Copy put on the clipboard, once it is there whole,
        as the program's platform reads it: its lines end in CR LF."""
        return self.wait_for_clipboard(
            lambda text: text.startswith(_SUMMARY_START) and _SUMMARY_LAST in text)
