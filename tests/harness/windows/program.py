# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Drives the real kalimbra.exe under Wine as the Linux suites drive the
Linux binary (harness.application): each test has its own Xvfb, with
openbox (without a window manager Wine sends keys to the window under the
pointer and loses the first click on a new window) and the desktop of a
clinic's Windows PC (harness.windows.desktop: ClearType, the display's
scaling, a taskbar strip), and its own Wine prefix, a private copy of the
run's template with a wineserver of its own, so that Wine exports the
program's clipboard to that display and lists that test's printers.

A test class takes WindowsProgram first among its bases, ahead of a Linux
suite's class whose tests it runs unchanged under Wine: WindowsProgram
overrides the steps of ApplicationTest that differ under Wine, and nothing
else; AtOneAndAHalf goes ahead of it, for a laptop's scaled display.
"""

import os
import subprocess
import tempfile

from harness.application import Application
from harness.design import ABOUT_BOX, TITLE_PATTERN, qt_centred
from harness.windows import desktop as windows_desktop
from harness.windows import wine_prefix

PROGRAM = os.environ.get("KALIMBRA_WINDOWS_PROGRAM", "")
TEMPLATE = os.environ.get("KALIMBRA_WINE_TEMPLATE", "")
CLIPBOARD_READER = os.environ.get("KALIMBRA_CLIPBOARD_READER", "")


class WineApplication(Application):
    """kalimbra.exe under Wine, with its start-up and print traces on: the
    build's, or `program`, a Windows path in the prefix."""

    def __init__(self, x, prefix, lang, extra_env=None, qt_env=None, arguments=(),
                 program=PROGRAM, desktop=None):
        self.x = x
        # Qt writes its messages in the ANSI code page of the regional settings.
        self.log = tempfile.TemporaryFile(mode="w+", encoding="cp1252", errors="replace")
        prefix.set_qt_environment(dict(qt_env or {}, QT_LOGGING_RULES="kalimbra.*.info=true"),
                                  desktop)
        env = prefix.env(dict(extra_env or {}, DISPLAY=x.display, XDG_RUNTIME_DIR=x.runtime,
                              LANG=lang))
        env.pop("LC_ALL", None)
        self.process = subprocess.Popen(["wine", program, *arguments], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)


class AtOneAndAHalf:
    """Mixed in ahead of WindowsProgram: the display scaled to 150 %, 144 dots
    per inch, on a laptop's screen of 1366 x 768 pixels. The main window is
    found where it opened: the window manager keeps it in the work area."""

    scale_percent = 150
    scale = 1.5
    screen = (1366, 768)

    def setUp(self):
        super().setUp()
        main = self.search_windows(TITLE_PATTERN)
        self.assertTrue(main, "no main window")
        self.main_window_origin = self.x.window_geometry(main[0])[:2]

    def window_origin(self):
        return self.main_window_origin

    def box_origin(self):
        return qt_centred(ABOUT_BOX.size, self.screen, self.scale)


class WindowsProgram:
    """Mixed in ahead of an ApplicationTest: the test runs kalimbra.exe under Wine."""

    template = TEMPLATE
    # Qt's variables for the program, which Wine takes from the prefix's registry.
    qt_environment = {}
    # The display's scaling, as Windows' settings have it.
    scale_percent = 100
    # The taskbar's strip, which a test that sets the work area itself leaves out.
    taskbar = True

    def start_managers(self):
        windows_desktop.start_window_manager(self.x, self.scale_percent, self.taskbar)

    def start_application(self):
        if not PROGRAM or not self.template:
            self.fail("KALIMBRA_WINDOWS_PROGRAM and KALIMBRA_WINE_TEMPLATE name no program")
        self.prefix = wine_prefix.PrivatePrefix(self.template)
        self.addCleanup(self.prefix.stop)
        return WineApplication(self.x, self.prefix, self.lang, self.extra_env(),
                               self.qt_environment, self.arguments,
                               desktop=windows_desktop.settings(self.scale_percent))

    def click_screen(self, sx, sy, button=1):
        """Moves the pointer, then clicks: Wine loses a click that comes with the move
        onto a window before it has seen the pointer enter."""
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "sleep", "0.05", "click", "--delay",
                   "0", str(button))

    def clipboard(self):
        """The clipboard's text as Wine exports it to X, or "" while the export
        does not answer in UTF-8: while the program sets the clipboard, Wine
        at times answers a request only after many seconds, or in Latin-1.
        A later request gets the text."""
        try:
            return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                  env=self.x.env(), capture_output=True,
                                  timeout=3).stdout.decode("utf-8")
        except (subprocess.TimeoutExpired, UnicodeDecodeError):
            return ""

    def copied_summary(self):
        """The summary as Windows programs read it, its lines ending in CR LF;
        Wine's export of it to X, which drops each CR, says the same."""
        exported = super().copied_summary()
        text = self.windows_clipboard()
        self.assertEqual(exported, text.replace("\r\n", "\n"))
        return text

    def windows_clipboard(self):
        """The clipboard's text as Windows programs read it, through a program of
        the test's own prefix."""
        out = subprocess.run(["wine", CLIPBOARD_READER], env=self.prefix.env(),
                             capture_output=True, timeout=30, check=True).stdout
        return out.decode("utf-8")
