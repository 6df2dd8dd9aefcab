"""Drives the real KALIMBRA binary on a private X server.

Each test gets its own Xvfb (the server picks a free display), a root window
in a known colour, and the application started under chosen regional
settings. Input goes through xdotool, the clipboard through xclip, pixels
through ImageMagick, as a user's would.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

SCREEN = (1280, 1024)
WINDOW = (633, 472)
# A frameless window centred on the screen, with no window manager.
ORIGIN = ((SCREEN[0] - WINDOW[0]) // 2, (SCREEN[1] - WINDOW[1]) // 2)
ROOT_COLOUR = (255, 0, 255)
BINARY = os.environ.get("KALIMBRA_BINARY", "")


def poll(condition, timeout, interval=0.02):
    """The first true value of condition() within timeout seconds, else None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    return None


class XServer:
    def __init__(self, screen=SCREEN):
        self.screen = screen
        self.runtime = tempfile.mkdtemp(prefix="kalimbra-e2e-")
        os.chmod(self.runtime, 0o700)
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % screen, "-nolisten", "tcp", "-noreset", "-br"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()
        self.run("xsetroot", "-solid", "#%02x%02x%02x" % ROOT_COLOUR)

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        env.update(extra)
        return env

    def run(self, *command, **extra):
        return subprocess.run(command, env=self.env(LC_ALL="C.UTF-8", **extra), check=True,
                              capture_output=True, text=True).stdout

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Application:
    """The real binary, with its start-up and print traces on."""

    def __init__(self, x, lang="fr_FR.UTF-8", extra_env=None):
        self.x = x
        self.log = tempfile.TemporaryFile(mode="w+")
        env = x.env(LANG=lang, QT_LOGGING_RULES="kalimbra.*.info=true", **(extra_env or {}))
        env.pop("LC_ALL", None)
        self.process = subprocess.Popen([BINARY], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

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

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        self.log.close()


class ApplicationTest(unittest.TestCase):
    """A test with its own X server and the application started."""

    lang = "fr_FR.UTF-8"

    def setUp(self):
        if not BINARY:
            self.fail("KALIMBRA_BINARY names no binary")
        self.x = XServer()
        self.addCleanup(self.x.stop)
        self.app = Application(self.x, self.lang)
        self.addCleanup(self.app.stop)
        self.app.wait_until_started()

    # input, in client coordinates of the main window
    def screen_point(self, x, y):
        return ORIGIN[0] + x, ORIGIN[1] + y

    def click(self, x, y, button=1):
        sx, sy = self.screen_point(x, y)
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "click", "--delay", "0",
                   str(button))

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

    def window_under(self, sx, sy):
        out = self.x.run("xdotool", "mousemove", str(sx), str(sy), "getmouselocation",
                         "--shell")
        return int(re.search(r"WINDOW=(\d+)", out).group(1))

    def root_window(self):
        out = self.x.run("xdotool", "search", "--maxdepth", "0", "--name", "")
        return int(out.split()[0]) if out.split() else 0

    def wait_for(self, condition, timeout=10, what="condition"):
        value = poll(condition, timeout)
        if not value:
            self.fail("timed out waiting for " + what)
        return value

    def visible_windows(self, title_pattern):
        """The ids of the application's visible windows whose title matches the pattern."""
        out = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.process.pid),
             "--name", title_pattern], env=self.x.env(), capture_output=True, text=True).stdout
        return out.split()

    def modal_window(self, title_pattern):
        """The id of the application's visible window whose title matches the pattern."""
        return self.wait_for(lambda: (self.visible_windows(title_pattern) or [None])[-1],
                             what="a window named " + title_pattern)

    def wait_until_closed(self, title_pattern):
        self.wait_for(lambda: not self.visible_windows(title_pattern),
                      what="no window named " + title_pattern)

    def read_field(self, tabs):
        """The text of the field `tabs` Tab presses after the chart, through the clipboard."""
        self.click(300, 160)  # the chart takes the focus
        self.keys(*(["Tab"] * tabs))
        self.keys("ctrl+a", "ctrl+c")
        return self.clipboard()
