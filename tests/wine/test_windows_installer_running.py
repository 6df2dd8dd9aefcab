# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer and its uninstaller while KALIMBRA is open, under
Wine: silently they fail with their status and leave the installation as it
was; through their pages they ask, in French, for it to be closed, and go on
once it is."""

import unittest

from harness.windows import installer
from harness.windows.installer import (ALL_USERS, PROGRAM_OPEN, TITLE, UNINSTALL_TITLE, VERSION,
                                       Computer, Screen)

OPEN_FOR_INSTALL = ("KALIMBRA est ouvert : ses fichiers ne peuvent pas être remplacés. "
                    "Fermez-le, puis cliquez sur OK.")
OPEN_FOR_UNINSTALL = ("KALIMBRA est ouvert : il ne peut pas être désinstallé. "
                      "Fermez-le, puis cliquez sur OK.")
ELSEWHERE = " Il est peut-être ouvert dans la session d'un autre utilisateur de cet ordinateur."


def setUpModule():
    installer.require_build()


class SilentWhileOpenTest(unittest.TestCase):

    def test_nothing_changes_while_the_program_is_open(self):
        for mode in installer.MODES:
            with self.subTest(mode=mode.switch), Computer(display=True) as computer:
                before = computer.contents()
                self.assertEqual(computer.install(mode.switch), 0)
                program = computer.open_program(mode)
                installed = computer.snapshot()

                self.assertEqual(computer.install(mode.switch), PROGRAM_OPEN)
                self.assertEqual(computer.snapshot(), installed)
                self.assertEqual(computer.uninstall(mode), PROGRAM_OPEN)
                self.assertEqual(computer.snapshot(), installed)

                program.close()
                self.assertEqual(computer.install(mode.switch), 0)
                self.assertEqual(computer.entries(), {mode: VERSION})
                self.assertEqual(computer.uninstall(mode), 0)
                computer.settle()
                self.assertEqual(installer.left_by_windows(computer.contents() - before), set())


class PagesWhileOpenTest(unittest.TestCase):
    """For all users, whose message says the program may be open in
    another user's session."""

    def setUp(self):
        self.computer = Computer(display=True)
        self.addCleanup(self.computer.stop)
        self.screen = Screen(self.computer)
        self.assertEqual(self.computer.install(), 0)

    def ask_to_close(self, title, button, text):
        """Clicks the button that would touch the files while the program is
        open: the question comes, and comes again at OK while it stays
        open. Annuler leaves the page as it was, where the button is again."""
        program = self.computer.open_program(ALL_USERS)
        installed = self.computer.snapshot()
        self.screen.click(title, button)
        box = self.screen.wait_for(title, "KALIMBRA est ouvert")
        self.assertIn(text + ELSEWHERE, installer.texts(box))
        self.screen.click(title, "Annuler")
        # The page takes clicks again once the question has gone.
        self.screen.click(title, button)
        box = self.screen.wait_for(title, "KALIMBRA est ouvert", besides=box)
        self.screen.click(title, "OK")
        self.screen.wait_for(title, "KALIMBRA est ouvert", besides=box)
        self.assertEqual(self.computer.snapshot(), installed)
        program.close()
        self.screen.click(title, "OK")

    def test_the_installer_asks_for_the_program_to_be_closed(self):
        process = self.computer.start('"%s"' % installer.installer())
        self.screen.click(TITLE, "Suivant >")
        self.screen.click(TITLE, "J'accepte")
        self.screen.wait_for(TITLE, "Type d'installation")
        self.screen.click(TITLE, "Suivant >")
        self.screen.wait_for(TITLE, "Choisissez le dossier d'installation")
        self.ask_to_close(TITLE, "Installer", OPEN_FOR_INSTALL)
        self.screen.wait_for(TITLE, "Fin de l'installation de KALIMBRA")
        self.screen.click(TITLE, "Fermer")
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertEqual(self.computer.entries(), {ALL_USERS: VERSION})

    def test_the_uninstaller_asks_for_the_program_to_be_closed(self):
        process = self.computer.start(self.computer.entry(ALL_USERS)["UninstallString"])
        self.screen.wait_for(UNINSTALL_TITLE, "Désinstaller KALIMBRA")
        self.ask_to_close(UNINSTALL_TITLE, "Désinstaller", OPEN_FOR_UNINSTALL)
        self.screen.wait_for(UNINSTALL_TITLE, "Désinstallation terminée")
        self.screen.click(UNINSTALL_TITLE, "Fermer")
        process.wait(timeout=60)
        self.computer.settle()
        self.assertEqual(self.computer.entries(), {})
        self.assertFalse(ALL_USERS.installed() & self.computer.contents())


if __name__ == "__main__":
    unittest.main()
