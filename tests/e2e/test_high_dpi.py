# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The real binary on a high-DPI screen (QT_SCALE_FACTOR=2) against the same
binary at 1x: the windows are twice the size with the same layout in logical
pixels, and the pictures are rendered from their SVG masters at 2x, sharper
than any blown-up 1x rendering.

Each test runs the application twice, each on its own X server.
"""

import unittest

from harness.application import start_application
from harness.design import ABOUT, ABOUT_BACKGROUND, ABOUT_BOX, TITLE_PATTERN, WINDOW, centred
from harness.pixels import edge_width, scaled_up
from harness.screenshot import Screenshot
from harness.x_server import poll

BORDER = (160, 150, 131)  # the flat fields' border
WHITE = (255, 255, 255)

# Edges between two neighbouring logical pixels of the main window: the one
# inside the control has the colour named, the one outside has not. At 2x the
# device pixels on either side of the edge must say the same.
EDGES = [
    ("name field, left", (152, 160), (151, 160), BORDER),
    ("name field, top", (200, 150), (200, 149), BORDER),
    ("ideal weight field, top", (200, 320), (200, 319), BORDER),
    ("chart, left", (272, 300), (271, 300), WHITE),
    ("chart, top", (400, 142), (400, 141), WHITE),
    ("chart, right", (611, 300), (612, 300), WHITE),
    ("chart, bottom", (400, 392), (400, 393), WHITE),
    ("Compute picture, the sheet's left side", (349, 111), (348, 111), WHITE),
    ("Quit picture, the sheet's bottom", (580, 119), (580, 120), WHITE),
]

# Logical pixels of the flat fields' one-pixel borders; at 2x each is two by
# two device pixels of the border's colour.
FIELD_BORDERS = [
    ("name field, left", (152, 160)), ("name field, right", (256, 160)),
    ("name field, top", (200, 150)), ("name field, bottom", (200, 169)),
    ("sex list, right", (256, 255)),
]

# Picture edges that are neither horizontal nor vertical, as rows of logical
# pixels (left, top, width, height): the folded corner's diagonal of the New
# picture and the upper-right rim of the logo.
MAIN_WINDOW_EDGES = {
    "New picture, folded corner": (306, 98, 10, 6),
    "logo, upper-right rim": (593, 25, 21, 10),
}
ABOUT_BOX_EDGES = {"logo, upper-right rim": (212, 21, 21, 10)}
# The about box's cut-away left strip.
ABOUT_STRIP_ROW = 118
ABOUT_STRIP_WIDTH = 3


class Run:
    """The application on its own X server at one scale factor."""

    def __init__(self, test, scale):
        self.test, self.scale = test, scale
        self.app = start_application(test, scale=scale)
        self.x = self.app.x

    def main_window(self):
        return self.x.window_geometry(self.app.windows(TITLE_PATTERN)[0])

    def device(self, origin, x, y):
        """The first device pixel of a logical pixel of a window."""
        return origin[0] + self.scale * x, origin[1] + self.scale * y

    def logical_rows(self, shot, origin, box):
        """The device pixels of a logical box, rows of device pixels."""
        left, top, width, height = box
        return shot.region(*self.device(origin, left, top), self.scale * width,
                           self.scale * height)

    def edge_pixels(self, origin, inside, outside):
        """The two device pixels either side of the edge between two
        neighbouring logical pixels: (inside, outside)."""
        step = (outside[0] - inside[0], outside[1] - inside[1])
        first = self.device(origin, *inside)
        near_inside = tuple(first[i] + (self.scale - 1 if step[i] > 0 else 0) for i in (0, 1))
        return near_inside, (near_inside[0] + step[0], near_inside[1] + step[1])

    def open_about_box(self):
        """Clicks About; returns the box's geometry once it has painted, and a
        screenshot taken before it opened."""
        before = Screenshot.of(self.x)
        self.x.run("xdotool", "mousemove", *map(str, self.device(self.main_window(), *ABOUT)),
                   "click", "--delay", "0", "1")
        box = self.test.wait_for(lambda: self.app.windows("A propos"), "the about box")[0]
        geometry = self.x.window_geometry(box)
        point = self.device(geometry, *ABOUT_BACKGROUND)
        self.test.wait_for(lambda: Screenshot.of(self.x).pixel(*point) != before.pixel(*point),
                           "the about box's first paint")
        return geometry, before


class HighDpiTest(unittest.TestCase):
    def setUp(self):
        self.normal = Run(self, 1)
        self.double = Run(self, 2)

    def wait_for(self, condition, what, timeout=10):
        value = poll(condition, timeout)
        if not value:
            self.fail("timed out waiting for " + what)
        return value

    def assert_sharper_at_2x(self, normal_shot, normal_origin, double_shot, double_origin, edges):
        for name, box in edges.items():
            with self.subTest(name):
                blown_up = edge_width(scaled_up(
                    self.normal.logical_rows(normal_shot, normal_origin, box), 2))
                rendered = edge_width(self.double.logical_rows(double_shot, double_origin, box))
                self.assertIsNotNone(blown_up, "no edge at 1x")
                self.assertIsNotNone(rendered, "no edge at 2x")
                # A blown-up 1x picture has edges two device pixels wide; one
                # rendered at 2x has edges half as wide.
                self.assertLessEqual(rendered, 0.7 * blown_up,
                                     "edge widths: %.2f at 2x, %.2f blown up" %
                                     (rendered, blown_up))

    def test_the_main_window_is_twice_the_size_with_the_same_layout(self):
        self.assertEqual(self.normal.main_window(), centred(WINDOW) + WINDOW)
        left, top, width, height = self.double.main_window()
        self.assertEqual((width, height), (2 * WINDOW[0], 2 * WINDOW[1]))
        # Centred in logical pixels, to within the rounding of a logical pixel.
        self.assertLessEqual(abs(left - centred((width, height))[0]), 2)
        self.assertLessEqual(abs(top - centred((width, height))[1]), 2)

        for run in (self.normal, self.double):
            shot, origin = Screenshot.of(run.x), run.main_window()
            for name, inside, outside, colour in EDGES:
                with self.subTest(name, scale=run.scale):
                    near_inside, near_outside = run.edge_pixels(origin, inside, outside)
                    self.assertEqual(shot.pixel(*near_inside), colour)
                    self.assertNotEqual(shot.pixel(*near_outside), colour)

    def test_the_flat_fields_borders_are_twice_as_thick(self):
        shot, origin = Screenshot.of(self.double.x), self.double.main_window()
        for name, point in FIELD_BORDERS:
            with self.subTest(name):
                rows = self.double.logical_rows(shot, origin, point + (1, 1))
                self.assertEqual({colour for row in rows for colour in row}, {BORDER})

    def test_the_main_window_pictures_are_rendered_at_2x(self):
        self.assert_sharper_at_2x(Screenshot.of(self.normal.x), self.normal.main_window(),
                                  Screenshot.of(self.double.x), self.double.main_window(),
                                  MAIN_WINDOW_EDGES)

    def test_the_about_box_at_2x(self):
        normal_box, _ = self.normal.open_about_box()
        double_box, behind = self.double.open_about_box()
        self.assertEqual(normal_box, centred(ABOUT_BOX.size) + ABOUT_BOX.size)
        double_size = (2 * ABOUT_BOX.size[0], 2 * ABOUT_BOX.size[1])
        self.assertEqual(double_box, centred(double_size) + double_size)

        # The cut-away strip at the left is three logical pixels wide: what
        # lay there before shows through it.
        shot = Screenshot.of(self.double.x)
        kept, cut = self.double.edge_pixels(double_box, (ABOUT_STRIP_WIDTH, ABOUT_STRIP_ROW),
                                            (ABOUT_STRIP_WIDTH - 1, ABOUT_STRIP_ROW))
        self.assertEqual(shot.pixel(*cut), behind.pixel(*cut))
        self.assertNotEqual(shot.pixel(*kept), behind.pixel(*kept))

        self.assert_sharper_at_2x(Screenshot.of(self.normal.x), normal_box, shot, double_box,
                                  ABOUT_BOX_EDGES)


if __name__ == "__main__":
    unittest.main()
