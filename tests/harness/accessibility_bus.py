# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A private D-Bus session bus and the accessibility bus beside it, for the
suites that talk AT-SPI or run a screen reader."""

import os
import shutil
import subprocess
import tempfile

from harness.x_server import poll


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
