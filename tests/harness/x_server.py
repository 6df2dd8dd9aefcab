# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A private Xvfb for a test, with a root window in a known colour, the
window managers and stand-ins a test may start on it, and the modes of its
one output. Needs no build of the project: the Windows programs' runner uses
it too."""

import os
import re
import shutil
import subprocess
import tempfile
import time

SCREEN = (1280, 1024)
ROOT_COLOUR = (255, 0, 255)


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
    def __init__(self, screen=SCREEN, extra_args=()):
        self.screen = screen
        self.runtime = tempfile.mkdtemp(prefix="kalimbra-e2e-")
        os.chmod(self.runtime, 0o700)
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % screen, "-nolisten", "tcp", "-noreset", "-br",
             *extra_args],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()
        self.run("xsetroot", "-solid", "#%02x%02x%02x" % ROOT_COLOUR)
        self.managers = []

    def start_manager(self, name, arguments=()):
        """Starts the compositing manager picom, the window manager openbox,
        the compositor stand-in or the clipboard manager stand-in, with more
        arguments of its command line, and waits until it runs: picom has its
        window, openbox has run its start-up command, a stand-in has said so.
        A stand-in's output is kept in manager_log(name)."""
        ready_file = self.manager_log(name)
        commands = {
            "picom": ["picom", "--backend", "xrender"],
            "openbox": ["openbox", "--sm-disable", "--startup", "touch " + ready_file],
            "stand-in": [os.environ.get("KALIMBRA_COMPOSITOR_STAND_IN", "compositor_stand_in")],
            "clipboard-manager": [os.environ.get("KALIMBRA_CLIPBOARD_MANAGER_STAND_IN",
                                                 "clipboard_manager_stand_in")],
        }
        stand_in = name in ("stand-in", "clipboard-manager")
        output = open(ready_file if stand_in else os.devnull, "w")
        self.managers.append(subprocess.Popen(commands[name] + list(arguments), env=self.env(),
                                              stdout=output, stderr=subprocess.DEVNULL))
        output.close()

        def running():
            if name == "picom":
                return subprocess.run(["xdotool", "search", "--name", "^picom$"],
                                      env=self.env(), capture_output=True, text=True).stdout
            if name == "openbox":
                return os.path.exists(ready_file)
            return os.path.getsize(ready_file) > 0
        if not poll(running, 10):
            raise RuntimeError(name + " did not start")

    def manager_log(self, name):
        return os.path.join(self.runtime, name + "-ready")

    def window_geometry(self, window):
        """(left, top, width, height) of a window on the screen; left and top may be negative."""
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(re.findall(r"(\w+)=(-?\d+)", out))
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        env.update(extra)
        return env

    def run(self, *command, **extra):
        return subprocess.run(command, env=self.env(LC_ALL="C.UTF-8", **extra), check=True,
                              capture_output=True, text=True).stdout

    def stop(self):
        for manager in reversed(self.managers):
            manager.terminate()
            manager.wait(timeout=10)
        self.process.terminate()
        self.process.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)



def add_output_mode(x, width, height):
    """Offers a mode of that size for the screen's one output; its name."""
    mode = "%dx%d" % (width, height)
    x.run("xrandr", "--newmode", mode, "0", str(width), "0", "0", "0", str(height), "0", "0", "0")
    x.run("xrandr", "--addmode", "screen", mode)
    return mode


def set_output_size(x, width, height):
    """Gives the screen's one output a mode of that size, as a display's
    resolution changes: the screen takes the output's size."""
    x.run("xrandr", "--output", "screen", "--mode", add_output_mode(x, width, height))
