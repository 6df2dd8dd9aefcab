# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The about box of the real binary: opening, shape, closing, the fading line."""

import subprocess
import time
import unittest

from harness.application import ApplicationTest
from harness.design import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX, ABOUT_BOX_ORIGIN, FADING_LINE,
                            FIELD_CONTROLS, HEIGHT_FIELD, SAMPLE_PATIENT, device, tabs_to)

IDEAL = tabs_to(FIELD_CONTROLS["ideal_weight"])
# Points of the box's client area outside its shape.
CUT_AWAY = {
    "left strip": (1, 118),
    "top strip": (200, 0),
    "top-left corner": (4, 3),
    "bottom-right corner": (400, 234),
}


class AboutBoxTest(ApplicationTest):
    def box_origin(self):
        """Where the box's client area begins on the screen once it opens."""
        return ABOUT_BOX_ORIGIN

    def box_point(self, x, y):
        left, top = self.box_origin()
        return left + int(x * self.scale), top + int(y * self.scale)

    def open_box(self):
        """Clicks the About picture; returns the box's window once it is painted."""
        before = self.pixel(*self.box_point(*ABOUT_BACKGROUND))
        self.click(*ABOUT)
        box = int(self.modal_window("A propos"))
        self.wait_for(lambda: self.pixel(*self.box_point(*ABOUT_BACKGROUND)) != before,
                      what="the box's first paint")
        return box

    def assert_the_pointer_misses_the_box(self, found, main_window, box):
        """Under the box's cut-away strips and corners the pointer finds the
        main window behind it: the shape cuts the box's input as well as its
        drawing."""
        self.assertEqual(found, main_window)

    def right_click_box(self, x, y):
        self.click_screen(*self.box_point(x, y), 3)

    def line_pixels(self):
        """The raw pixels of the fading line's box on the screen."""
        left, top, width, height = FADING_LINE
        sx, sy = self.box_point(left, top)
        right, bottom = self.box_point(left + width, top + height)
        crop = "%dx%d+%d+%d" % (right - sx, bottom - sy, sx, sy)
        return subprocess.run(
            ["import", "-window", "root", "-crop", crop, "+repage", "-depth", "8", "rgb:-"],
            env=self.x.env(), capture_output=True, check=True).stdout

    def fully_shown_line(self):
        """The line's pixels once they stay the same: a line held fully shown."""
        def steady():
            first = self.line_pixels()
            time.sleep(0.05)
            return first if self.line_pixels() == first else None
        return self.wait_for(steady, what="a fully shown line")

    def test_the_box_opens_centred_over_the_main_window(self):
        box = self.open_box()
        out = self.x.run("xdotool", "getwindowgeometry", str(box))
        self.assertIn("Position: %d,%d" % self.box_origin(), out)
        self.assertIn("Geometry: %dx%d" % tuple(device(v, self.scale) for v in ABOUT_BOX.size),
                      out)

    def test_the_cut_away_strips_and_corners_do_not_reach_the_box(self):
        main_window = self.window_under(*self.screen_point(300, 440))
        behind = {name: self.pixel(*self.box_point(x, y)) for name, (x, y) in CUT_AWAY.items()}
        box = self.open_box()
        self.assertEqual(self.window_under(*self.box_point(200, 118)), self.frame_of(box))
        for name, (x, y) in CUT_AWAY.items():
            with self.subTest(name):
                self.assert_the_pointer_misses_the_box(self.window_under(*self.box_point(x, y)),
                                                       main_window, box)
                self.assertEqual(self.pixel(*self.box_point(x, y)), behind[name])
        self.right_click_box(*CUT_AWAY["top-left corner"])
        time.sleep(0.3)
        self.assertEqual(self.visible_windows("A propos"), [str(box)])

    def test_keys_leave_the_box_open_and_a_right_click_closes_it(self):
        box = self.open_box()
        self.x.run("xdotool", "mousemove", *map(str, self.box_point(*ABOUT_BACKGROUND)))
        self.keys("Escape", "Return", "KP_Enter")
        time.sleep(0.3)
        self.assertEqual(self.visible_windows("A propos"), [str(box)])
        self.right_click_box(200, 190)  # on the e-mail link
        self.wait_until_closed("A propos")

    def test_the_menu_key_closes_the_box(self):
        self.open_box()
        self.x.run("xdotool", "mousemove", *map(str, self.box_point(*ABOUT_BACKGROUND)))
        self.keys("Menu")
        self.wait_until_closed("A propos")

    def test_closing_hands_back_to_the_main_window_without_computing(self):
        self.replace_field_text(*HEIGHT_FIELD, "180")
        self.open_box()
        self.right_click_box(*ABOUT_BACKGROUND)
        self.wait_until_closed("A propos")
        self.assertEqual(self.read_field(IDEAL), SAMPLE_PATIENT["ideal_weight"])

    def test_the_line_goes_on_between_two_openings(self):
        self.open_box()
        first = self.fully_shown_line()
        self.right_click_box(*ABOUT_BACKGROUND)
        self.wait_until_closed("A propos")
        time.sleep(5)
        self.open_box()
        second = self.fully_shown_line()
        self.assertNotEqual(first, second)
        # both are lines over the mauve background, not the bare background
        self.assertGreater(max(first), 200)
        self.assertGreater(max(second), 200)


if __name__ == "__main__":
    unittest.main()
