# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A whole consultation in kalimbra.exe under Wine, by the Linux suite's
test: the sample patient, New, a patient typed in (accented letters among
it, on a French keyboard), Compute, Copy, About, Print and Quit, under French and American
regional settings. The summary is read from the clipboard as Windows
programs read it (Wine's export to X drops the CR of each line end); the
sheet reaches the private print queue as Wine's PostScript."""

import unittest

import consultation_figures as figures
import test_consultation
from kalimbra_e2e import COPY, PRINT
from test_print import JOB_TITLE, pdf_info
from windows_e2e import WindowsProgram
from windows_sheet import pdf_of, words_by_bottom


class WindowsConsultation(WindowsProgram):
    def prepare_display(self):
        """A French keyboard, where é and è have keys of their own. Wine reads X's
        keyboard mapping once for each key code: the Linux suite's spare key codes
        bound to accented letters are keys Wine does not know, and a key code that
        xdotool binds to one letter after another keeps its first letter under
        Wine; each patient's one letter that the keyboard lacks is the only one
        xdotool binds."""
        self.x.run("setxkbmap", "fr")

    def copy_the_summary(self):
        self.click(*COPY)
        self.answer_confirmation()
        exported = self.wait_for(
            lambda: self.clipboard() if self.clipboard().startswith("Nom : ") else None,
            what="the summary on the X clipboard")
        text = self.windows_clipboard()
        self.assertEqual(text, figures.summary(self.expected_texts().values()))
        self.assertEqual(text.count("\r\n"), 9)
        self.assertEqual(exported, text.replace("\r\n", "\n"))

    def print_sheet_words(self):
        self.click(*PRINT)
        self.answer_confirmation()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], JOB_TITLE)
        pdf = pdf_of(job)
        self.assertEqual(pdf_info(pdf)[0], 1)
        return words_by_bottom(pdf)


class FrenchConsultation(WindowsConsultation, test_consultation.FrenchConsultation):
    pass


class AmericanConsultation(WindowsConsultation, test_consultation.AmericanConsultation):
    pass


if __name__ == "__main__":
    unittest.main()
