# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Drives the real KALIMBRA binary on a private X server or Wayland compositor.

Each test gets its own Xvfb (the server picks a free display), a root window
in a known colour, and the application started under chosen regional
settings. Input goes through xdotool, the clipboard through xclip, pixels
through ImageMagick, as a user's would. A private headless Weston, with a
desktop in a known colour, shows what the application draws under Wayland.
"""

import glob
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from x_server import ROOT_COLOUR, SCREEN, XServer, poll  # noqa: F401 (for the suites)

def _design_file():
    """The designs the build writes (app/design_export.cpp): KALIMBRA_DESIGN,
    else the newest of the build folders', which all hold the same designs."""
    if os.environ.get("KALIMBRA_DESIGN"):
        return os.environ["KALIMBRA_DESIGN"]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    built = glob.glob(os.path.join(root, "build", "*", "design.json"))
    if not built:
        raise RuntimeError("no design.json: build the project first, or set KALIMBRA_DESIGN")
    return max(built, key=os.path.getmtime)


with open(_design_file(), encoding="utf-8") as _file:
    DESIGN = json.load(_file)
MAIN_DESIGN, ABOUT_DESIGN = DESIGN["mainWindow"], DESIGN["aboutBox"]


def box(name, design=MAIN_DESIGN):
    """A control's box (left, top, width, height) in its window's client coordinates."""
    return tuple(design["controls"][name]["box"])


def centre(name, design=MAIN_DESIGN):
    left, top, width, height = box(name, design)
    return left + width // 2, top + height // 2


def command_box(accessible_name):
    """The box of the command picture a screen reader names so."""
    for control in MAIN_DESIGN["controls"].values():
        if control["kind"] == "PictureButton" and control.get("accessibleName") == accessible_name:
            return tuple(control["box"])
    raise KeyError(accessible_name)


def command(accessible_name):
    left, top, width, height = command_box(accessible_name)
    return left + width // 2, top + height // 2


def tabs_to(name):
    """Tab presses from the chart, where the focus starts, to a control."""
    return MAIN_DESIGN["tabOrder"].index(name)


# The patient's fields in their order, and the control that shows each.
FIELD_NAMES = ("name", "first_name", "birth_date", "exam_date", "sex", "height", "weight",
               "ideal", "difference", "ratio")
FIELD_CONTROLS = dict(zip(FIELD_NAMES, MAIN_DESIGN["fields"]))

SCREEN_CENTRE = (SCREEN[0] // 2, SCREEN[1] // 2)
WINDOW = tuple(MAIN_DESIGN["size"])


def centred(size):
    """Where a frameless window of that size lies centred on the screen, with
    no window manager: its top-left corner."""
    return (SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2


def device(value, scale):
    """A length or position in pixels of the design on a display at that
    scale, rounded as Qt rounds it."""
    return int(value * scale + 0.5)


def qt_centred(size, screen, scale):
    """Where Qt centres a window of `size` pixels of the design on a screen of
    `screen` device pixels at that scale: its top-left corner, in device
    pixels. Qt centres in pixels of the design (QRect::moveCenter on the
    screen's rounded size), then scales; at scale 1 this is centred()."""
    return tuple(device((round(whole / scale) - 1) // 2 - (part - 1) // 2, scale)
                 for whole, part in zip(screen, size))


ORIGIN = centred(WINDOW)
DESKTOP_COLOUR = (0x20, 0x40, 0xa0)
# The project's version, which the build hands to every suite.
VERSION = os.environ.get("KALIMBRA_VERSION", "")
APP_TITLE = DESIGN["title"]
# Matches exactly the main window's title, which the error box bears too.
TITLE_PATTERN = "^" + re.escape(APP_TITLE) + "$"
# The main window's controls, in its client coordinates.
NEW, COMPUTE, COPY, PRINT, ABOUT, QUIT = map(
    command, ("Nouveau", "Calculer", "Copier", "Imprimer", "A propos", "Quitter"))
NAME_FIELD, SEX_FIELD, HEIGHT_FIELD, WEIGHT_FIELD = (
    centre(FIELD_CONTROLS[field]) for field in ("name", "sex", "height", "weight"))
BINARY = os.environ.get("KALIMBRA_BINARY", "")


class Shape:
    """A window's rounded shape: (left, top) to (right, bottom), right and bottom
    excluded, corners of radius `radius`, in the window's client coordinates."""

    def __init__(self, size, left, top, radius):
        self.size = size
        self.left, self.top, self.right, self.bottom = left, top, size[0], size[1]
        self.radius = radius

    def distance_inside(self, x, y):
        """How far the centre of pixel (x, y) lies inside the outline (negative: outside)."""
        px, py = x + 0.5, y + 0.5
        r = self.radius
        cx = min(max(px, self.left + r), self.right - r)
        cy = min(max(py, self.top + r), self.bottom - r)
        if (cx, cy) != (px, py):
            return r - math.hypot(px - cx, py - cy)
        return min(px - self.left, self.right - px, py - self.top, self.bottom - py)

    def drawn_box(self):
        """Where the outermost drawn pixels lie: (left, top, width, height)."""
        return (self.left, self.top, self.right - self.left, self.bottom - self.top)


MAIN_WINDOW = Shape(WINDOW, 0, 0, MAIN_DESIGN["cornerEllipse"] / 2)
ABOUT_BOX = Shape(tuple(ABOUT_DESIGN["size"]), *ABOUT_DESIGN["shapeOrigin"],
                  ABOUT_DESIGN["cornerEllipse"] / 2)
ABOUT_BOX_ORIGIN = centred(ABOUT_BOX.size)
# A point of the about box's bare background, in its client coordinates.
ABOUT_BACKGROUND = (20, 60)
# The about box's fading line, in its client coordinates: it changes from one
# moment to the next.
FADING_LINE = box("TextFader1", ABOUT_DESIGN)


class Screenshot:
    """The whole screen at one moment, as 8-bit RGB: taken from an X server
    (Screenshot.of), or read from a PNG of it (Screenshot.from_png), which also
    tells where something is drawn."""

    def __init__(self, raw, drawn=None, size=SCREEN):
        self.width, self.height = size
        self.raw = raw
        self.drawn = drawn

    @classmethod
    def of(cls, x):
        return cls(subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                  env=x.env(), capture_output=True, check=True).stdout,
                   size=x.screen)

    @classmethod
    def from_png(cls, path):
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                             capture_output=True).stdout
        # what differs from the colour of the screen's corners
        box = subprocess.run(["convert", path, "-format", "%@", "info:"], check=True,
                             capture_output=True, text=True).stdout
        w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
        return cls(raw, (x, y, w, h))

    def pixel(self, x, y):
        start = (y * self.width + x) * 3
        return tuple(self.raw[start:start + 3])

    def region(self, left, top, width, height):
        """Rows of pixels of a rectangle."""
        return [[self.pixel(left + dx, top + dy) for dx in range(width)] for dy in range(height)]


class Weston:
    """A private headless Weston: its own runtime folder and socket, a solid
    desktop, no panel and no animations. Qt joins it on its Wayland platform."""

    SOCKET = "kalimbra-wayland"

    def __init__(self, colour=DESKTOP_COLOUR, xwayland=False):
        self.colour = colour
        self.runtime = tempfile.mkdtemp(prefix="kalimbra-weston-")
        os.chmod(self.runtime, 0o700)
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n[shell]\nbackground-color=0xff%02x%02x%02x\n"
                      "panel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n"
                      "close-animation=none\nfocus-animation=none\n" % colour)
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman",
             "--width=%d" % SCREEN[0], "--height=%d" % SCREEN[1], "--socket=" + self.SOCKET,
             "--config=" + config, "--debug"] + (["--xwayland"] if xwayland else []),
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=self.log,
            stderr=subprocess.STDOUT)
        if not poll(lambda: os.path.exists(os.path.join(self.runtime, self.SOCKET)), 10):
            self.stop()
            raise RuntimeError("weston did not start")

    def x_display(self):
        """The display of its XWayland server, once it listens."""
        def announced():
            self.log.seek(0)
            match = re.search(r"xserver listening on display (:\d+)", self.log.read())
            return match and match.group(1)
        display = poll(announced, 10)
        if not display:
            raise RuntimeError("weston announced no X display")
        return display

    def env(self, **extra):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.SOCKET,
                   QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        env.update(extra)
        return env

    def screenshot(self, keep=None):
        """The whole output; also saved as the file `keep`."""
        folder = tempfile.mkdtemp(dir=self.runtime)
        try:
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env(), check=True,
                           capture_output=True, timeout=10)
            (name,) = os.listdir(folder)
            path = os.path.join(folder, name)
            if keep:
                shutil.copyfile(path, keep)
            return Screenshot.from_png(path)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)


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

    def screen_pixels(self, keep=None):
        """A Screenshot of the whole screen; also saved as the file `keep`."""
        path = os.path.join(self.x.runtime, "screen.png")
        self.screenshot(path)
        if keep:
            shutil.copyfile(path, keep)
        return Screenshot.from_png(path)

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

    def read_field(self, tabs):
        """The text of the field `tabs` Tab presses after the chart, through the clipboard."""
        self.click(300, 160)  # the chart takes the focus
        self.keys(*(["Tab"] * tabs))
        self.keys("ctrl+a", "ctrl+c")
        return self.clipboard()


class AccessibilityBus:
    """A private D-Bus session bus and the accessibility bus beside it, as a
    desktop session starts them for a screen reader; the registry starts on the
    accessibility bus when a client first asks for it. Programs join them
    through `env()`."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="kalimbra-a11y-")
        os.chmod(self.runtime, 0o700)
        read_end, write_end = os.pipe()
        self.session = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
            pass_fds=(write_end,), env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as address:
            self.address = address.readline().strip()
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not poll(self.bus_address, 10):
            self.stop()
            raise RuntimeError("the accessibility bus did not start")

    def env(self, **extra):
        """The environment of a program on these buses, with Qt's accessibility
        on; the accessibility bus's socket lies in the private runtime folder."""
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address,
                   XDG_RUNTIME_DIR=self.runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra)
        return env

    def bus_address(self):
        """The accessibility bus's address, once the launcher answers for it."""
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env(), capture_output=True, text=True).stdout.strip()

    def stop(self):
        for process in (self.launcher, self.session):
            if process.poll() is None:
                process.terminate()
            process.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)
