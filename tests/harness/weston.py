# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A private headless Weston, with a desktop in a known colour, which shows
what a program draws under Wayland."""

import os
import re
import shutil
import subprocess
import tempfile

from harness.screenshot import Screenshot
from harness.x_server import SCREEN, poll

DESKTOP_COLOUR = (0x20, 0x40, 0xa0)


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
