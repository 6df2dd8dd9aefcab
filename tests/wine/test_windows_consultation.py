# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A whole consultation in kalimbra.exe under Wine, by the Linux suite's
test: the sample patient, New, a patient typed in (accented letters among
it, on a French keyboard), Compute, Copy, About, Print and Quit, under French and American
regional settings. The summary is read from the clipboard as Windows
programs read it (WindowsProgram.copied_summary); the sheet reaches the
private print queue as Wine's PostScript."""

import unittest

from harness import consultation
from harness.windows.program import WindowsProgram
from harness.windows.sheet import WindowsPrintedJob, bar_heights_mm


# Key codes a French keyboard leaves free, and the capitals bound to them.
FREE_KEYS = {93: "Eacute Eacute", 97: "Egrave Egrave", 103: "ediaeresis Ediaeresis"}


class WindowsConsultation(WindowsProgram, WindowsPrintedJob):
    """Mixed in ahead of the Linux consultation: what differs under Wine."""

    def prepare_display(self):
        """A French keyboard, where é and è have keys of their own, and the
        capitals É and È and the letter ë bound to key codes it leaves free. Wine reads X's
        keyboard mapping when it starts, and only for the key codes a
        keyboard has: a letter that xdotool binds for the time of a key press
        to a spare key code above them, as the Linux suite lets it, never
        reaches the program."""
        self.x.run("setxkbmap", "fr")
        for keycode, keysyms in FREE_KEYS.items():
            self.x.run("xmodmap", "-e", "keycode %d = %s" % (keycode, keysyms))

    def check_the_printed_chart(self, job, words, expected):
        """The chart's marks and names reach Wine's PostScript as outlines,
        not as text: the new patient's figures are read from the heights of
        the bars' front faces."""
        actual, ideal = bar_heights_mm(self.job_pdf(job))
        weight = float(self.weight.replace(self.decimal, "."))
        ideal_weight = float(expected["ideal_weight"].replace(self.decimal, "."))
        self.assertAlmostEqual(actual / ideal, weight / ideal_weight, delta=0.01)


class FrenchConsultation(consultation.FrenchPatient, WindowsConsultation,
                         consultation.ConsultationTest):
    pass


class AmericanConsultation(consultation.AmericanPatient, WindowsConsultation,
                           consultation.ConsultationTest):
    pass


if __name__ == "__main__":
    unittest.main()
