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
from windows_e2e import WindowsProgram
from windows_sheet import WindowsPrintedJob


class PrintOnTheDefaultPrinter(WindowsProgram, WindowsPrintedJob,
                               test_print.PrintOnTheDefaultPrinter):
    # through Wine's PostScript and Ghostscript the colours come back a level off
    colour_levels = 1


class PrintWithoutAnyPrinter(WindowsProgram, test_print.PrintWithoutAnyPrinter):
    pass


if __name__ == "__main__":
    unittest.main()
