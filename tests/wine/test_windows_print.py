# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Print from kalimbra.exe under Wine onto a private print queue, by the Linux
suite's tests: Wine lists the scheduler's queues as its printers when the
program starts and hands the default one Wine's PostScript; without any
printer, the error box. Wine makes one of the scheduler's queues its default
printer when the scheduler has none, as Windows does when a first printer is
installed, so the Linux suite's print without a default printer has no
counterpart here."""

import unittest

import test_print
from printed_sheet import JOB_TITLE, pdf_info
from windows_e2e import WindowsProgram
from windows_sheet import pdf_of, sheet_words


class PrintOnTheDefaultPrinter(WindowsProgram, test_print.PrintOnTheDefaultPrinter):
    def test_the_sheet_of_the_sample_patient_goes_to_the_default_queue(self):
        self.print_sheet()
        self.app.wait_for_log(r"kalimbra\.print")
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(job["title"], JOB_TITLE)
        self.assertEqual(job["copies"], "1")
        pages, size = pdf_info(pdf_of(job))
        self.assertEqual(pages, 1)
        self.assertAlmostEqual(size[0], 595.28, delta=0.5)
        self.assertAlmostEqual(size[1], 841.89, delta=0.5)

        test_print.assert_the_sample_texts(self, sheet_words(job))


class PrintWithoutAnyPrinter(WindowsProgram, test_print.PrintWithoutAnyPrinter):
    pass


if __name__ == "__main__":
    unittest.main()
