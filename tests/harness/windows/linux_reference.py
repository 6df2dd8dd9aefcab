# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""What the Linux build of the same tree shows, for the Windows suites to
compare with: its two windows as they are on the screen, at a display scale.

The Linux program, KALIMBRA_LINUX_PROGRAM (the default preset's, which
scripts/test builds before the Windows one), runs on an X server of its own of
the test's screen size, scaled by QT_SCALE_FACTOR, once for each scale in a
suite. A suite that finds no Linux program fails: the comparison is what it
tests.
"""

import os

from harness.application import start_application
from harness.design import (ABOUT, ABOUT_BACKGROUND, ABOUT_DESIGN, MAIN_DESIGN, TITLE_PATTERN,
                            device)
from harness.pixels import ink_box
from harness.screenshot import Screenshot
from harness.x_server import poll

PROGRAM = os.environ.get("KALIMBRA_LINUX_PROGRAM", "")
# The design's text controls, which the logo's box may share rows with.
_TEXT_KINDS = ("Label", "LinkLabel")
_seen = {}


class WindowOnScreen:
    """A screenshot and where a window's client area begins in it."""

    def __init__(self, shot, origin, design, scale):
        self.shot, self.origin, self.design, self.scale = shot, origin, design, scale

    def rows(self, box, margin=0):
        """The device pixels of a box of the design, widened by `margin` device
        pixels on every side: rows of colours."""
        left, top, width, height = box
        sx, sy = (self.origin[i] + device(box[i], self.scale) - margin for i in (0, 1))
        right = self.origin[0] + device(left + width, self.scale) + margin
        bottom = self.origin[1] + device(top + height, self.scale) + margin
        return self.shot.region(sx, sy, right - sx, bottom - sy)

    def logo_box(self):
        """The logo's box, less the rows at its bottom that a text of the
        design shares with it (the main window's subtitle)."""
        left, top, width, height = self.design["controls"]["Label3D4"]["box"]
        for control in self.design["controls"].values():
            other_left, other_top, other_width, _ = control["box"]
            if (control["kind"] in _TEXT_KINDS and top < other_top < top + height
                    and other_left < left + width and left < other_left + other_width):
                height = other_top - top
        return left, top, width, height

    def logo_ink(self):
        """The logo's white letters in its box: (left, top, right, bottom,
        amount) in device pixels of the box (pixels.ink_box)."""
        return ink_box(self.rows(self.logo_box()), lambda colour: min(colour) >= 180)


def windows(test, scale, screen):
    """The Linux program's main window and about box, WindowOnScreen each,
    keyed "main window" and "about box", at a scale on a screen of that size."""
    if (scale, screen) not in _seen:
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            test.fail("KALIMBRA_LINUX_PROGRAM names no Linux program (%r): build the default "
                      "preset first" % PROGRAM)
        _seen[scale, screen] = _show(test, scale, screen)
    return _seen[scale, screen]


def _show(test, scale, screen):
    app = start_application(test, screen, scale, program=PROGRAM)
    x = app.x
    x.run("xdotool", "mousemove", "0", str(screen[1] - 1))
    main = x.window_geometry(app.windows(TITLE_PATTERN)[0])[:2]
    shown = {"main window": WindowOnScreen(Screenshot.of(x), main, MAIN_DESIGN, scale)}
    before = Screenshot.of(x)
    x.run("xdotool", "mousemove", *(str(main[i] + int(ABOUT[i] * scale)) for i in (0, 1)),
          "click", "--delay", "0", "1")
    boxes = poll(lambda: app.windows("A propos"), 10)
    test.assertTrue(boxes, "the Linux program's about box did not open")
    box = x.window_geometry(boxes[0])[:2]
    point = tuple(box[i] + int(ABOUT_BACKGROUND[i] * scale) for i in (0, 1))
    painted = poll(lambda: Screenshot.of(x).pixel(*point) != before.pixel(*point), 10)
    test.assertTrue(painted, "the Linux program's about box was not painted")
    x.run("xdotool", "mousemove", "0", str(screen[1] - 1))
    shown["about box"] = WindowOnScreen(Screenshot.of(x), box, ABOUT_DESIGN, scale)
    return shown


def assert_same_logo(test, drawn, linux):
    """The logo's letters cover the same box as in the Linux program's window,
    within the rounding of their rasterisers, with as much ink: a face
    emboldened again or laid out wider shows in one or the other."""
    ink, expected = drawn.logo_ink(), linux.logo_ink()
    test.assertIsNotNone(ink, "no logo")
    for edge, side, reference in zip(("left", "top", "right", "bottom"), ink, expected):
        test.assertLessEqual(abs(side - reference), 2, "the logo's %s edge at %d, on Linux %d"
                             % (edge, side, reference))
    test.assertLess(abs(ink[4] - expected[4]), expected[4] / 20,
                    "the logo's ink, %d pixels, on Linux %d" % (ink[4], expected[4]))
