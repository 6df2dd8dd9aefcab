# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A whole consultation with the keyboard alone, under openbox, as a doctor
who does not touch the mouse goes through it: New, the patient typed in (the
weight on the keypad), Compute, Copy, Print, About and Quit, every key sent
with xdotool to the window that has the focus, the pointer never moved.

The texts are checked where they come out: the summary Copy puts on the
clipboard, the sheet the print queue receives, and the exit status.
"""

import unittest

from harness import consultation, figures
from harness.consultation import backtabs

# The sex list after New shows nothing; Down chooses its first item, again its second.
SEX_KEYS = {figures.MALE: ["Down"], figures.FEMALE: ["Down", "Down"]}


class KeyboardConsultation(consultation.FrenchPatient, consultation.ConsultationTest):
    managers = ("openbox",)
    height, weight = "160", "55,5"
    weight_on_the_keypad = ["KP_5", "KP_5", "KP_Decimal", "KP_5"]

    test_a_whole_consultation = None  # the mouse's own consultation

    def test_a_consultation_with_the_keyboard_alone(self):
        self.keys("ctrl+n")
        self.type_the_patient()
        self.keys("F9")
        self.copy_with_the_keyboard()
        self.print_the_sheet()
        self.open_and_close_the_about_box_with_the_keyboard()
        self.keys("ctrl+q")
        self.answer_confirmation()
        self.wait_for(lambda: self.app.process.poll() is not None, what="the process to end")
        self.assertEqual(self.app.process.returncode, 0)

    def type_the_patient(self):
        # New left the focus in the name field; the tab order runs back from the
        # name to the sex, then the ratio, the difference and the weight.
        self.type_text(self.name)
        self.keys(*backtabs("name", "first_name"))
        self.type_text(self.first_name)
        self.keys(*backtabs("first_name", "birth_date"), "Home", *self.birth_digits)
        self.keys(*backtabs("birth_date", "sex"), *SEX_KEYS[self.sex])
        self.keys(*backtabs("sex", "weight"), *self.weight_on_the_keypad)
        self.keys(*backtabs("weight", "height"))
        self.type_text(self.height)

    def answer_confirmation(self):
        self.modal_window("^Confirmation$")
        self.keys("Return")
        self.wait_until_closed("^Confirmation$")

    def copy_with_the_keyboard(self):
        self.keys("ctrl+shift+c")
        self.answer_confirmation()
        self.assert_the_summary_copied()

    def ask_to_print(self):
        self.keys("ctrl+p")

    def open_and_close_the_about_box_with_the_keyboard(self):
        self.keys("F1")
        self.modal_window("A propos")
        self.keys("Escape", "Return")  # the box binds no key
        self.assertTrue(self.visible_windows("A propos"))
        self.keys("Menu")  # the context-menu key closes it, as a right-click does
        self.wait_until_closed("A propos")


if __name__ == "__main__":
    unittest.main()
