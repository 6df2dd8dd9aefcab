# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The commands of the real binary, answered through their real dialogs."""

import time
import unittest

from kalimbra_e2e import COPY, QUIT, SCREEN_CENTRE, ApplicationTest

BACKGROUND = (20, 300)
RATIO = 5

SAMPLE_SUMMARY_END = ("Sexe : Masculin\r\nTaille : 167 cm\r\nPoids actuel : 81,8 kg\r\n"
                      "Poids idéal : 62,75 kg\r\nPoids différentiel : 19,05 kg\r\n"
                      "Rapport : 1,30358565737052")


class Commands(ApplicationTest):
    def answer_confirmation(self, key):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys(key)

    def test_copy_answered_with_enter_puts_the_summary_on_the_clipboard(self):
        self.click(*COPY)
        self.answer_confirmation("Return")
        text = self.wait_for_clipboard(lambda text: "Rapport" in text)
        lines = text.split("\r\n")
        self.assertEqual(len(lines), 10)
        self.assertEqual(lines[0], "Nom : BOULIMIC")
        self.assertEqual(lines[2], "Date de naissance : 17/06/77")
        self.assertTrue(text.endswith(SAMPLE_SUMMARY_END))

    def test_quit_answered_with_enter_ends_the_process(self):
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.wait_for(lambda: self.app.process.poll() is not None, what="the process to end")
        self.assertEqual(self.app.process.returncode, 0)

    def test_a_right_click_on_the_background_answered_no_changes_nothing(self):
        self.replace_field_text(200, 305, "90")
        self.click(*BACKGROUND, button=3)
        self.answer_confirmation("n")
        self.wait_until_closed("^Confirmation$")
        time.sleep(0.2)
        self.assertIsNone(self.app.process.poll())
        self.assertEqual(self.read_field(RATIO), "1,30358565737052")


if __name__ == "__main__":
    unittest.main()
