# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The commands of the real binary, answered through their real dialogs."""

import datetime
import time
import unittest

from harness import figures
from harness.application import ApplicationTest
from harness.design import (COPY, FIELD_CONTROLS, QUIT, SAMPLE_PATIENT, SCREEN_CENTRE,
                            WEIGHT_FIELD, tabs_to)

BACKGROUND = (20, 300)
RATIO = tabs_to(FIELD_CONTROLS["ratio"])


class Commands(ApplicationTest):
    def answer_confirmation(self, key):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys(key)

    def test_copy_answered_with_enter_puts_the_summary_on_the_clipboard(self):
        """The sample patient's summary, a line per field of the design, the
        exam date today's."""
        self.click(*COPY)
        self.answer_confirmation("Return")
        exam_date = datetime.date.today().strftime("%d/%m/%y")
        self.assertEqual(self.copied_summary(),
                         figures.summary(dict(SAMPLE_PATIENT, exam_date=exam_date)))

    def test_quit_answered_with_enter_ends_the_process(self):
        self.click(*QUIT)
        self.answer_confirmation("Return")
        self.wait_for(lambda: self.app.process.poll() is not None, what="the process to end")
        self.assertEqual(self.app.process.returncode, 0)

    def test_a_right_click_on_the_background_answered_no_changes_nothing(self):
        self.replace_field_text(*WEIGHT_FIELD, "90")
        self.click(*BACKGROUND, button=3)
        self.answer_confirmation("n")
        self.wait_until_closed("^Confirmation$")
        time.sleep(0.2)
        self.assertIsNone(self.app.process.poll())
        self.assertEqual(self.read_field(RATIO), SAMPLE_PATIENT["ratio"])


if __name__ == "__main__":
    unittest.main()
