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

from harness import figures
from harness.design import (COMPUTED_FIELDS, PRINT, SAMPLE_PATIENT, SHEET_DESIGN, SHEET_REMARKS,
                            SHEET_TEXTS, SHEET_VALUE_BOXES, TITLE_PATTERN, VERSION, sheet_pixels)
from harness.print_queue import QUEUE
from harness.print_queue_test import PrintQueueTest
from harness.printed_sheet import JOB_TITLE, MM_PER_POINT, TOLERANCE_MM, pdf_info, pdf_pixel


def fitted(field, text):
    """A field's text as its value box prints it: a number cut to the box's width."""
    if field not in COMPUTED_FIELDS:
        return text
    return figures.fitted_number(text, sheet_pixels(SHEET_VALUE_BOXES[field][2]))


def sample_texts(exam_date):
    """Every text of the sample patient's sheet, where the design puts it:
    (text, x, y, width, centred) in millimetres; x is the box's left edge, or
    its centre for a centred text."""
    values = dict(SAMPLE_PATIENT, exam_date=exam_date)
    return ([(text, left + width / 2, top, 0, True) if centred
             else (text, left, top, width, False)
             for text, (left, top, width, _), centred in SHEET_TEXTS]
            + [(fitted(field, values[field]), left, top, width, False)
               for field, (left, top, width, _) in SHEET_VALUE_BOXES.items()])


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
        for points, millimetres in zip(size, SHEET_DESIGN["pageSize"]):
            self.assertAlmostEqual(points, millimetres / MM_PER_POINT, delta=0.5)

        words = self.job_words(job)
        assert_the_sample_texts(self, words)
        self.assertIn("KALIMBRA version " + VERSION, (text for text, *_ in SHEET_TEXTS))
        # The sample's ratio is too wide for its box: no longer part of it is printed.
        ratio = fitted("ratio", SAMPLE_PATIENT["ratio"])
        self.assertNotEqual(ratio, SAMPLE_PATIENT["ratio"])
        self.assertFalse([w for w in words if w[0].startswith(ratio) and w[0] != ratio])
        # The remarks area stays blank; its heading keeps its mauve on the queue.
        left, top, width, height = SHEET_REMARKS
        self.assertFalse([w for w in words if left < w[1] < left + width
                          and top < w[2] < top + height])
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
