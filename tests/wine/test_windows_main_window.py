# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The main window of kalimbra.exe under Wine, by the Linux suite's tests:
the sample computed at start-up, Compute, the error box, the desktop through
the rounded corners (the window region), and American regional settings."""

import unittest

import test_main_window
from windows_e2e import WindowsProgram


class StartUp(WindowsProgram, test_main_window.StartUp):
    pass


class AmericanSettings(WindowsProgram, test_main_window.AmericanSettings):
    pass


if __name__ == "__main__":
    unittest.main()
