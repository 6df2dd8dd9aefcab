# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer and its uninstaller through their pages under Wine,
clicked as a user does: the choice of whom KALIMBRA is for, as an
administrator and as a standard account, the folder each choice leads to,
the uninstallation from Add/Remove Programs, and the message on a Windows
older than 10."""

import unittest

from harness.windows import installer
from harness.windows.installer import (ALL_USERS, CURRENT_USER, OLD_WINDOWS, TITLE, UNINSTALL_TITLE,
                                       VERSION, Computer, Screen)

FOR_ALL = "Pour tous les utilisateurs de cet ordinateur"
FOR_ME = "Pour moi seulement"
NO_RIGHTS_NOTE = ("Votre compte n'a pas les droits d'administrateur : KALIMBRA ne peut être "
                  "installé que pour vous.")


def setUpModule():
    installer.require_build()


class InstallationPagesTest(unittest.TestCase):

    # what it pins, whether a standard account runs the installer, the
    # choice clicked (None: the one offered), the mode it installs in, the
    # choice that cannot be taken (None: both can), the note under them
    CASES = [
        ("an administrator is offered all users", False, None, ALL_USERS, None, None),
        ("an administrator may choose the current user", False, FOR_ME, CURRENT_USER, None, None),
        ("a standard account installs for itself only", True, None, CURRENT_USER, FOR_ALL,
         NO_RIGHTS_NOTE),
    ]

    def test_install_through_the_pages_then_uninstall(self):
        for name, standard_user, choice, mode, disabled, note in self.CASES:
            with self.subTest(name), Computer(display=True) as computer:
                before = computer.contents()
                screen = Screen(computer)
                process = computer.start('"%s"' % installer.installer(),
                                         standard_user=standard_user)
                screen.click(TITLE, "Suivant >")
                screen.click(TITLE, "J'accepte")

                page = screen.wait_for(TITLE, "Type d'installation")
                offered = ALL_USERS if installer.control(page, FOR_ALL)["checked"] else CURRENT_USER
                self.assertEqual(offered, mode if choice is None else ALL_USERS)
                self.assertEqual([text for text in (FOR_ALL, FOR_ME)
                                  if not installer.control(page, text)["enabled"]],
                                 [disabled] if disabled else [])
                if note:
                    self.assertIn(note, installer.texts(page))
                if choice:
                    screen.click(TITLE, choice)
                screen.click(TITLE, "Suivant >")

                folder = screen.wait_for(TITLE, "Choisissez le dossier d'installation")
                self.assertIn(mode.windows_folder, installer.texts(folder))
                screen.click(TITLE, "Installer")
                screen.wait_for(TITLE, "Fin de l'installation de KALIMBRA")
                screen.click(TITLE, "Fermer")
                self.assertEqual(process.wait(timeout=60), 0)
                self.assertEqual(computer.entries(), {mode: VERSION})
                self.assertTrue(mode.installed() <= computer.contents())

                self.uninstall_through_the_pages(computer, mode, standard_user)
                self.assertEqual(installer.left_by_windows(computer.contents() - before), set())
                self.assertEqual(computer.entries(), {})

    def uninstall_through_the_pages(self, computer, mode, standard_user):
        """As Add/Remove Programs does, by the entry's uninstall command."""
        screen = Screen(computer)
        process = computer.start(computer.entry(mode)["UninstallString"],
                                 standard_user=standard_user)
        screen.wait_for(UNINSTALL_TITLE, "Désinstaller KALIMBRA")
        screen.click(UNINSTALL_TITLE, "Désinstaller")
        screen.wait_for(UNINSTALL_TITLE, "Désinstallation terminée")
        screen.click(UNINSTALL_TITLE, "Fermer")
        process.wait(timeout=60)
        computer.settle()


class OldWindowsPageTest(unittest.TestCase):

    def test_a_windows_older_than_10_is_told_in_french(self):
        with Computer(windows="win7", display=True) as computer:
            screen = Screen(computer)
            process = computer.start('"%s"' % installer.installer())
            box = screen.wait_for(TITLE, "KALIMBRA demande Windows 10")
            self.assertIn("KALIMBRA demande Windows 10 ou une version plus récente : il ne peut "
                          "pas être installé sur cet ordinateur.", installer.texts(box))
            screen.click(TITLE, "OK")
            self.assertEqual(process.wait(timeout=60), OLD_WINDOWS)
            self.assertEqual(computer.entries(), {})


if __name__ == "__main__":
    unittest.main()
