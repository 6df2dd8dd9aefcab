# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The whole screen at one moment, as 8-bit RGB: taken from an X server with
ImageMagick, or read from a PNG of it."""

import re
import subprocess

from harness.x_server import SCREEN


class Screenshot:
    """The whole screen at one moment: taken from an X server (Screenshot.of),
    or read from a PNG of it (Screenshot.from_png), which also tells where
    something is drawn."""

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
