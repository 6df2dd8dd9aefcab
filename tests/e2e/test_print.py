# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Print from the real binary onto a private print queue.

Each test starts its own CUPS scheduler (print_queue), its own X server and
the application reaching that scheduler through CUPS_SERVER. The captured job
is read back with poppler-utils: pdfinfo for the page, pdftotext -bbox for
where each word stands (points from the page's top-left corner).
"""

import datetime
import unittest

from kalimbra_e2e import PRINT, TITLE_PATTERN, VERSION
from print_queue import QUEUE
from printed_sheet import (CAPTION_WIDTH, CAPTION_X, JOB_TITLE, SHEET_CENTRE_X, TOLERANCE_MM,
                           UNIT_WIDTH, UNIT_X, VALUE_X, PrintQueueTest, pdf_info, pdf_pixel)


def sample_texts(exam_date):
    """Every text of the sample patient's sheet: (text, x, y, width, centred)
    in millimetres; x is the box's left edge, or its centre for a centred text."""
    captions = [("Nom", 41.49), ("Prénom", 47.84), ("Sexe", 54.19),
                ("Date de naissance", 60.54), ("Date de l' examen", 66.89),
                ("Taille", 168.49), ("Poids actuel", 174.84), ("Poids idéal", 181.19),
                ("Poids différentiel", 187.54), ("Rapport actuel / idéal", 193.89)]
    values = [("BOULIMIC", 41.49, 53.18), ("Maxime", 47.84, 53.18), ("Masculin", 54.19, 40.48),
              ("17/06/77", 60.54, 53.18), (exam_date, 66.89, 53.18), ("167", 168.49, 17.20),
              ("81,8", 174.84, 17.20), ("62,75", 181.19, 17.20), ("19,05", 187.54, 17.20),
              # 1,30358565737052 cut to its 49 px box: "1,303" is 41 px wide in
              # Arial bold 16 px (4 digits of 8.9 px, a comma of 4.45 px, + 1),
              # "1,3035" 49.9 px, not below 49.
              ("1,303", 193.89, 12.96)]
    units = [("cm", 168.49), ("kg", 174.84), ("kg", 181.19), ("kg", 187.54)]
    centred = [("Calcul du poids idéal", 86.46 + 76.73 / 2, 20.58),
               ("Remarques", SHEET_CENTRE_X, 208.70),
               ("Logiciel conçu par le Dr Claire Fontaine", SHEET_CENTRE_X, 274.32),
               ("KALIMBRA version " + VERSION, SHEET_CENTRE_X, 279.88)]
    return ([(text, CAPTION_X, y, CAPTION_WIDTH, False) for text, y in captions]
            + [(text, VALUE_X, y, width, False) for text, y, width in values]
            + [(text, UNIT_X, y, UNIT_WIDTH, False) for text, y in units]
            + [(text, x, y, 0, True) for text, x, y in centred])


def assert_the_sample_texts(test, words):
    """Each of the sample patient's texts stands where the sheet puts it."""
    exam_date = datetime.date.today().strftime("%d/%m/%y")
    for text, x, y, width, centred in sample_texts(exam_date):
        with test.subTest(text=text):
            line = sorted((w for w in words if abs(w[2] - y) < TOLERANCE_MM
                           and (centred or x - TOLERANCE_MM < w[1] < x + width)),
                          key=lambda w: w[1])
            # A centred line stands alone at its height.
            test.assertEqual(" ".join(w[0] for w in line), text)
            left_or_centre = (line[0][1] + line[-1][3]) / 2 if centred else line[0][1]
            test.assertAlmostEqual(left_or_centre, x, delta=TOLERANCE_MM)
            test.assertAlmostEqual(line[0][2], y, delta=TOLERANCE_MM)


class PrintOnTheDefaultPrinter(PrintQueueTest):
    colour_levels = 0  # how far each channel of the page may be off its colour

    def test_the_sheet_of_the_sample_patient_goes_to_the_default_queue(self):
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], JOB_TITLE)
        self.assertEqual(job["copies"], "1")
        pages, size = pdf_info(self.job_pdf(job))
        self.assertEqual(pages, 1)
        self.assertAlmostEqual(size[0], 595.28, delta=0.5)
        self.assertAlmostEqual(size[1], 841.89, delta=0.5)

        words = self.job_words(job)
        assert_the_sample_texts(self, words)
        self.assertFalse([w for w in words if w[0].startswith("1,3035")])
        # The remarks area stays blank; its heading keeps its mauve on the queue.
        self.assertFalse([w for w in words if 56.57 < w[1] < 192.3 and 225.9 < w[2] < 267.7])
        heading = pdf_pixel(self.job_pdf(job), 58, 213)
        for channel, expected in zip(heading, (126, 93, 126)):
            self.assertAlmostEqual(channel, expected, delta=self.colour_levels)

    def test_each_confirmed_print_gives_one_more_job_and_no_message(self):
        self.print_sheet()
        self.queue.wait_for_jobs(1)
        self.print_sheet()
        jobs = self.queue.wait_for_jobs(2)
        self.assertEqual(len(jobs), 2)
        self.assert_the_command_has_ended_without_a_message()
        self.assertEqual(len(self.queue.jobs()), 2)

    def test_a_refused_confirmation_prints_nothing(self):
        self.click(*PRINT)
        self.answer_confirmation("Escape")
        self.assert_the_command_has_ended_without_a_message()
        self.assertNotIn("kalimbra.print", self.app.wait_for_log(r"kalimbra\.startup"))
        self.assertEqual(self.queue.jobs(), [])


class PrintUnderALocaleWithAModifier(PrintQueueTest):
    """The print server is asked in French, whatever the regional settings'
    name: it refuses the language tag of a locale with a modifier."""

    lang = "sr_RS@latin"

    def test_the_sheet_goes_to_the_default_queue_without_a_message(self):
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], JOB_TITLE)
        self.assert_the_command_has_ended_without_a_message()


class PrintUnderALocaleThatDoesNotExist(PrintUnderALocaleWithAModifier):
    lang = "zz_ZZ@nowhere"


class PrintWithoutAnyPrinter(PrintQueueTest):
    variant = "none"

    def test_the_error_box_says_that_no_printer_is_installed(self):
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN)
        self.assertIn("Aucune imprimante installée.", self.copied_text())
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertNotIn("kalimbra.print", self.app.wait_for_log(r"kalimbra\.startup"))


class PrintWithoutADefaultPrinter(PrintQueueTest):
    variant = "no-default"

    def test_the_error_box_says_so_and_the_next_print_works(self):
        self.print_sheet()
        box = self.modal_window(TITLE_PATTERN)
        self.assertIn("Aucune imprimante par défaut sélectionnée.", self.copied_text())
        self.keys("Return")
        self.assert_window_closes(box)
        self.assertEqual(self.queue.jobs(), [])

        self.queue.make_default(QUEUE)
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], JOB_TITLE)


if __name__ == "__main__":
    unittest.main()
