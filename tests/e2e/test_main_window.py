# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The main window of the real binary: start-up, Compute, errors, shape."""

import unittest

from kalimbra_e2e import (COMPUTE, HEIGHT_FIELD, ROOT_COLOUR, TITLE_PATTERN, WEIGHT_FIELD,
                          ApplicationTest)

# Tab presses from the chart to each field.
HEIGHT, WEIGHT, DIFFERENCE, RATIO = 2, 3, 4, 5
EXAM_DATE, BIRTH_DATE, IDEAL = 7, 8, 11


class StartUp(ApplicationTest):
    def test_sample_patient_is_computed_before_the_user_acts(self):
        self.assertEqual(self.read_field(HEIGHT), "167")
        self.assertEqual(self.read_field(WEIGHT), "81,8")
        self.assertEqual(self.read_field(BIRTH_DATE), "17/06/77")
        self.assertEqual(self.read_field(IDEAL), "62,75")
        self.assertEqual(self.read_field(DIFFERENCE), "19,05")
        self.assertEqual(self.read_field(RATIO), "1,30358565737052")

    def test_typed_height_and_weight_are_computed(self):
        self.replace_field_text(*HEIGHT_FIELD, "180")
        self.replace_field_text(*WEIGHT_FIELD, "75")
        self.click(*COMPUTE)
        self.assertEqual(self.read_field(IDEAL), "72,5")
        self.assertEqual(self.read_field(DIFFERENCE), "2,5")
        self.assertEqual(self.read_field(RATIO), "1,03448275862069")

    def test_invalid_height_shows_the_error_box_and_changes_nothing(self):
        self.replace_field_text(*HEIGHT_FIELD, "1,5")
        self.click(*COMPUTE)
        self.modal_window(TITLE_PATTERN)
        self.x.run("xdotool", "mousemove", "640", "512")
        self.keys("ctrl+c")
        self.assertIn("'1,5' n'est pas une valeur entière correcte.", self.wait_for(
            self.clipboard, what="the error box's text"))
        self.keys("Return")
        self.wait_until_closed(TITLE_PATTERN)
        self.assertEqual(self.read_field(IDEAL), "62,75")
        self.assertEqual(self.read_field(RATIO), "1,30358565737052")

    def test_a_click_just_outside_a_rounded_corner_reaches_the_root_window(self):
        left, top = self.window_origin()
        corner = (left + 2, top + 2)
        self.assertEqual(self.pixel(*corner), ROOT_COLOUR)
        root = self.window_under(left - 50, top + 50)
        self.assertEqual(self.window_under(*corner), root)
        self.assertNotEqual(self.window_under(*self.screen_point(60, 60)), root)


class AmericanSettings(ApplicationTest):
    lang = "en_US.UTF-8"

    def test_separators_follow_the_locale(self):
        self.assertEqual(self.read_field(WEIGHT), "81.8")
        self.assertEqual(self.read_field(IDEAL), "62.75")
        self.assertEqual(self.read_field(RATIO), "1.30358565737052")


if __name__ == "__main__":
    unittest.main()
