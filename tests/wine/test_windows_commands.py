# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The commands of kalimbra.exe under Wine, answered through their real
dialogs, by the Linux suite's tests. The summary's line ends are CR LF on the
clipboard as Windows programs read it; Wine's export of the clipboard to X
drops the CR of each."""

import unittest

import test_commands
from kalimbra_e2e import COPY
from windows_e2e import WindowsProgram


class Commands(WindowsProgram, test_commands.Commands):
    def test_copy_answered_with_enter_puts_the_summary_on_the_clipboard(self):
        self.click(*COPY)
        self.answer_confirmation("Return")
        exported = self.wait_for_clipboard(lambda text: "Rapport" in text,
                                           what="the summary on the X clipboard")
        text = self.windows_clipboard()
        lines = text.split("\r\n")
        self.assertEqual(len(lines), 10)
        self.assertEqual(lines[0], "Nom : BOULIMIC")
        self.assertEqual(lines[2], "Date de naissance : 17/06/77")
        self.assertTrue(text.endswith(test_commands.SAMPLE_SUMMARY_END))
        self.assertEqual(exported, text.replace("\r\n", "\n"))


if __name__ == "__main__":
    unittest.main()
