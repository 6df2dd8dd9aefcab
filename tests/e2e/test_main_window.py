# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The main window of the real binary: start-up, Compute, errors, shape."""

import unittest

from harness.application import ApplicationTest
from harness.design import (COMPUTE, FIELD_CONTROLS, HEIGHT_FIELD, SAMPLE_PATIENT, TITLE_PATTERN,
                            WEIGHT_FIELD, tabs_to)
from harness.x_server import ROOT_COLOUR

# Tab presses from the chart to each field.
TABS = {field: tabs_to(control) for field, control in FIELD_CONTROLS.items()}
IDEAL, DIFFERENCE, RATIO = (TABS[field] for field in ("ideal_weight", "difference", "ratio"))
# The sample's fields that copy their text: the exam date's is today's, the
# pick list copies nothing.
SAMPLE_READ_BACK = [field for field in SAMPLE_PATIENT if field != "sex"]


def american(text):
    """A number of the sample, which the design gives under French settings,
    under American ones."""
    return text.replace(",", ".")


class StartUp(ApplicationTest):
    def test_sample_patient_is_computed_before_the_user_acts(self):
        for field in SAMPLE_READ_BACK:
            with self.subTest(field):
                self.assertEqual(self.read_field(TABS[field]), SAMPLE_PATIENT[field])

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
        self.assertEqual(self.read_field(IDEAL), SAMPLE_PATIENT["ideal_weight"])
        self.assertEqual(self.read_field(RATIO), SAMPLE_PATIENT["ratio"])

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
        for field in ("weight", "ideal_weight", "ratio"):
            with self.subTest(field):
                self.assertEqual(self.read_field(TABS[field]), american(SAMPLE_PATIENT[field]))


if __name__ == "__main__":
    unittest.main()
