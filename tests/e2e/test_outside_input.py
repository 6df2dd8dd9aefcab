# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Text and turns from outside the keyboard, in the real binary: pastes from
the X clipboard and the X selection into one-line fields, and the mouse wheel
over fields that do not have the focus."""

import unittest

from harness import figures
from harness.application import ApplicationTest
from harness.design import (COMPUTE, COPY, FIELD_CONTROLS, FIELD_NAMES, HEIGHT_FIELD,
                            NAME_FIELD, PATIENT_FIELDS, SAMPLE_PATIENT, SCREEN_CENTRE, SEX_FIELD,
                            TITLE_PATTERN, WEIGHT_FIELD, centre, tabs_to)

FIRST_NAME_FIELD = centre(FIELD_CONTROLS["first_name"])
CHART = (300, 160)
# Tab presses from the chart to each field.
NAME, FIRST_NAME, HEIGHT, RATIO, SEX, IDEAL = (
    tabs_to(FIELD_CONTROLS[field])
    for field in ("name", "first_name", "height", "ratio", "sex", "ideal_weight"))
WHEEL_UP, WHEEL_DOWN = 4, 5
SAMPLE_HEIGHT = int(SAMPLE_PATIENT["height"])


def summary_line(field, text):
    """A field's line of the summary: its label and its text."""
    return "%s : %s" % (PATIENT_FIELDS[FIELD_NAMES.index(field)]["label"], text)


class Pastes(ApplicationTest):
    def copy_the_summary(self):
        self.click(*COPY)
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Return")
        return self.copied_summary()

    def test_two_lines_pasted_into_the_name_leave_the_summary_at_a_line_per_field(self):
        self.put_on_clipboard("DUPONT\r\nJEAN")
        self.click(*NAME_FIELD)
        self.keys("ctrl+a", "ctrl+v")
        self.click(*COMPUTE)
        lines = self.copy_the_summary().split("\r\n")
        self.assertEqual(len(lines), len(PATIENT_FIELDS))
        self.assertEqual(lines[0], summary_line("name", "DUPONT"))
        self.assertEqual(lines[1], summary_line("first_name", SAMPLE_PATIENT["first_name"]))

    def test_a_spreadsheet_cell_pasted_into_the_weight_is_computed(self):
        self.put_on_clipboard("90\n")
        self.click(*WEIGHT_FIELD)
        self.keys("ctrl+a", "ctrl+v")
        self.click(*COMPUTE)
        ratio = figures.results(SAMPLE_HEIGHT, "90", SAMPLE_PATIENT["sex"], ",")["ratio"]
        self.assertEqual(self.read_field(RATIO), ratio)
        self.assertEqual(self.visible_windows(TITLE_PATTERN), [])

    def test_the_middle_button_pastes_the_first_line_of_the_selection(self):
        self.replace_field_text(*FIRST_NAME_FIELD, "")
        self.put_on_clipboard("Jean\nPaul", selection="primary")
        self.click(*FIRST_NAME_FIELD, button=2)
        self.assertEqual(self.read_field(FIRST_NAME), "Jean")

    def test_ctrl_shift_insert_pastes_the_first_line_of_the_selection(self):
        self.replace_field_text(*FIRST_NAME_FIELD, "")
        self.put_on_clipboard("Paul\r\nJean", selection="primary")
        self.put_on_clipboard("Pierre")
        self.keys("ctrl+shift+Insert")
        self.assertEqual(self.read_field(FIRST_NAME), "Paul")


class Wheel(ApplicationTest):
    def turn_wheel_over(self, field, button):
        sx, sy = self.screen_point(*field)
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "click", "--delay", "0",
                   str(button))

    def test_the_wheel_over_fields_without_the_focus_changes_nothing(self):
        self.click(*NAME_FIELD)
        self.keys("End")
        self.turn_wheel_over(SEX_FIELD, WHEEL_DOWN)
        self.turn_wheel_over(HEIGHT_FIELD, WHEEL_UP)
        self.turn_wheel_over(WEIGHT_FIELD, WHEEL_DOWN)
        # The focus stayed in the name field.
        self.type_text("Z")
        self.click(*COMPUTE)
        self.assertEqual(self.read_field(IDEAL), SAMPLE_PATIENT["ideal_weight"])
        self.assertEqual(self.read_field(RATIO), SAMPLE_PATIENT["ratio"])
        self.assertEqual(self.read_field(NAME), SAMPLE_PATIENT["name"] + "Z")

    def test_the_wheel_over_the_field_with_the_focus_changes_it(self):
        self.click(*CHART)
        self.keys(*(["Tab"] * SEX))
        self.turn_wheel_over(SEX_FIELD, WHEEL_DOWN)
        self.click(*HEIGHT_FIELD)
        self.turn_wheel_over(HEIGHT_FIELD, WHEEL_UP)
        self.click(*COMPUTE)
        # the sex list's next item, and a centimetre more
        self.assertEqual(self.read_field(HEIGHT), str(SAMPLE_HEIGHT + 1))
        ideal = figures.results(SAMPLE_HEIGHT + 1, SAMPLE_PATIENT["weight"].replace(",", "."),
                                figures.FEMALE, ",")["ideal_weight"]
        self.assertEqual(self.read_field(IDEAL), ideal)


if __name__ == "__main__":
    unittest.main()
