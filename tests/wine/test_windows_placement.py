# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Where kalimbra.exe's main window lies under Wine, by the Linux suite's
tests: wholly inside the work area, which Wine takes from the X desktop's
_NET_WORKAREA as Windows takes it from the taskbar, on a laptop's screen at
150 %; and a -qwindowgeometry outside the screen brought onto it."""

import unittest

import test_placement
from windows_e2e import WindowsProgram


class WorkArea(WindowsProgram, test_placement.WorkArea):
    qt_environment = {"QT_SCALE_FACTOR": test_placement.SCALE}


class CommandLineGeometry(WindowsProgram, test_placement.CommandLineGeometry):
    pass


if __name__ == "__main__":
    unittest.main()
