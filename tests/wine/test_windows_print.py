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

from e2e import test_print
from harness.design import SAMPLE_PATIENT
from harness.windows.program import WindowsProgram
from harness.windows.sheet import WindowsPrintedJob, bar_heights_mm, postscript_images


class PrintOnTheDefaultPrinter(WindowsProgram, WindowsPrintedJob,
                               test_print.PrintOnTheDefaultPrinter):
    # Wine's PostScript driver writes each colour to two decimals: the
    # colours come back a level off
    colour_levels = 1

    def test_the_sheet_reaches_the_printer_as_vectors(self):
        """Qt's Windows print engine sends as a picture, at the printer's
        resolution, each area it cannot fill solid: the sheet holds none, its
        chart's shaded bars and its shaded strip included."""
        self.print_sheet()
        job, = self.queue.wait_for_jobs(1)
        self.assertEqual(postscript_images(job), [])
        actual, ideal = bar_heights_mm(self.job_pdf(job))
        weight, ideal_weight = (float(SAMPLE_PATIENT[field].replace(",", "."))
                                for field in ("weight", "ideal_weight"))
        self.assertAlmostEqual(actual / ideal, weight / ideal_weight, delta=0.01)


class PrintWithoutAnyPrinter(WindowsProgram, test_print.PrintWithoutAnyPrinter):
    pass


if __name__ == "__main__":
    unittest.main()
