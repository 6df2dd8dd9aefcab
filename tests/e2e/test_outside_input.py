# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Text and turns from outside the keyboard, in the real binary: pastes from
the X clipboard and the X selection into one-line fields, and the mouse wheel
over fields that do not have the focus."""

import unittest

from kalimbra_e2e import (COMPUTE, COPY, HEIGHT_FIELD, NAME_FIELD, SCREEN_CENTRE, SEX_FIELD,
                          TITLE_PATTERN, WEIGHT_FIELD, ApplicationTest)

FIRST_NAME_FIELD = (204, 184)
CHART = (300, 160)
# Tab presses from the chart to each field.
NAME, FIRST_NAME, HEIGHT, RATIO, SEX, IDEAL = 10, 9, 2, 5, 6, 11
WHEEL_UP, WHEEL_DOWN = 4, 5


class Pastes(ApplicationTest):
    def copy_the_summary(self):
        self.click(*COPY)
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Return")
        return self.wait_for_clipboard(lambda text: text.startswith("Nom : "))

    def test_two_lines_pasted_into_the_name_leave_the_summary_at_ten_lines(self):
        self.put_on_clipboard("DUPONT\r\nJEAN")
        self.click(*NAME_FIELD)
        self.keys("ctrl+a", "ctrl+v")
        self.click(*COMPUTE)
        lines = self.copy_the_summary().split("\r\n")
        self.assertEqual(len(lines), 10)
        self.assertEqual(lines[0], "Nom : DUPONT")
        self.assertEqual(lines[1], "Prénom : Maxime")

    def test_a_spreadsheet_cell_pasted_into_the_weight_is_computed(self):
        self.put_on_clipboard("90\n")
        self.click(*WEIGHT_FIELD)
        self.keys("ctrl+a", "ctrl+v")
        self.click(*COMPUTE)
        self.assertEqual(self.read_field(RATIO), "1,43426294820717")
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
        self.assertEqual(self.read_field(IDEAL), "62,75")
        self.assertEqual(self.read_field(RATIO), "1,30358565737052")
        self.assertEqual(self.read_field(NAME), "BOULIMICZ")

    def test_the_wheel_over_the_field_with_the_focus_changes_it(self):
        self.click(*CHART)
        self.keys(*(["Tab"] * SEX))
        self.turn_wheel_over(SEX_FIELD, WHEEL_DOWN)
        self.click(*HEIGHT_FIELD)
        self.turn_wheel_over(HEIGHT_FIELD, WHEEL_UP)
        self.click(*COMPUTE)
        self.assertEqual(self.read_field(HEIGHT), "168")
        # Féminin: 168 - 100 - (168 - 150) / 2.5
        self.assertEqual(self.read_field(IDEAL), "60,8")


if __name__ == "__main__":
    unittest.main()
