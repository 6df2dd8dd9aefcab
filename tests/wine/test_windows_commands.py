# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The commands of kalimbra.exe under Wine, answered through their real
dialogs, by the Linux suite's tests. The summary is read as Windows programs
read it, its lines ending in CR LF (WindowsProgram.copied_summary)."""

import unittest

from e2e import test_commands
from harness.windows.program import WindowsProgram


class Commands(WindowsProgram, test_commands.Commands):
    pass


if __name__ == "__main__":
    unittest.main()
