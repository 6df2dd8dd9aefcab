# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A whole consultation of the sanitized binary under LeakSanitizer.

Start, type a patient, Compute, Copy answered Oui, the about box opened and
closed, Print answered Oui with no printer and its error box closed, Quit answered Oui: the process
ends normally and LeakSanitizer finds no leak outside the suppressed system
libraries.
"""

import re
import time
import unittest

from harness.robustness import FIELDS, SanitizedApplicationTest, Window

PATIENT_SUMMARY = [
    "Nom : DUPONT",
    "Prénom : Jeanne",
    "Date de naissance : 12/03/85",
    None,  # the exam date: today's
    "Sexe : Féminin",
    "Taille : 172 cm",
    "Poids actuel : 64,5 kg",
    "Poids idéal : 63,2 kg",
    "Poids différentiel : 1,3 kg",
    "Rapport : 1,02056962025316",
]


class LeakCheck(SanitizedApplicationTest):
    def field_point(self, name):
        x, y, w, h = FIELDS[name]
        return x + w // 2, y + h // 2

    def type_patient(self):
        self.replace_field_text(*self.field_point("name"), "dupont")
        self.replace_field_text(*self.field_point("first_name"), "Jeanne")
        self.click(*self.field_point("birth_date"))
        self.keys("Home")
        self.type_text("120385")
        self.replace_field_text(*self.field_point("height"), "172")
        self.replace_field_text(*self.field_point("weight"), "64,5")
        self.click(300, 160)  # the chart takes the focus; Tab leads to the sex list
        self.keys(*(["Tab"] * 6), "Home", "Down")

    def copy_summary(self):
        marker = "kalimbra-leak-check-%f" % time.monotonic()
        self.set_clipboard(marker.encode())
        self.command("copy")
        self.answer_yes(self.confirmation())
        return self.clipboard_after(marker, timeout=30)

    def open_and_close_about_box(self):
        self.command("about")
        box = self.wait_for(lambda: [w for w in self.dialogs() if w.kind == Window.ABOUT_BOX],
                            timeout=30, what="the about box")[0]
        self.click_inside(box, 0.05, 0.3, button=3)
        self.wait_for(lambda: not self.dialogs(), timeout=30, what="the about box to close")

    def test_a_consultation_ends_without_a_leak_of_its_own(self):
        self.type_patient()
        self.command("compute")

        summary = self.copy_summary()
        self.assertIsNotNone(summary, "Copy put nothing on the clipboard")
        lines = summary.split("\r\n")
        self.assertEqual(len(lines), len(PATIENT_SUMMARY), summary)
        for line, expected in zip(lines, PATIENT_SUMMARY):
            if expected is not None:
                self.assertEqual(line, expected)

        self.open_and_close_about_box()

        self.command("print")
        self.answer_yes(self.confirmation())
        # No printer: the error box says so; OK closes it.
        box = self.wait_for(lambda: [w for w in self.dialogs() if w.kind == Window.ERROR_BOX],
                            timeout=30, what="the error box")[0]
        self.wait_for_focus(box)
        self.answer_yes(box)
        self.assertEqual(self.dialogs(), [])

        self.command("quit")
        self.answer_yes(self.confirmation())
        status = self.wait_for_end()
        output = self.output()
        suppressed = re.search(r"Suppressions used:\n(.*?)\n-{10,}", output, re.S)
        if suppressed:
            print("system-library leaks suppressed:\n" + suppressed.group(1))
        self.assert_no_sanitizer_report()
        self.assertEqual(status, 0, output[-5000:])


if __name__ == "__main__":
    unittest.main()
