# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer run silently under Wine, in private prefixes: what
it installs for all users and for the current user, where, what Add/Remove
Programs lists, that its uninstaller takes all of it away again, what an
account without administrator rights may do, and that it stops on a Windows
older than 10."""

import os
import subprocess
import unittest

from harness.windows import installer
from harness.windows.installer import (ALL_USERS, CURRENT_USER, FAILED, NO_RIGHTS, OLD_WINDOWS,
                                       VERSION, Computer)


def setUpModule():
    installer.require_build()


class InstallationTest:
    """One silent installation, looked at from every side."""

    mode = None
    switches = ()

    @classmethod
    def setUpClass(cls):
        cls.computer = Computer()
        try:
            cls.before = cls.computer.contents()
            cls.status = cls.computer.install(*cls.switches)
        except BaseException:
            cls.computer.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.computer.stop()

    def folder(self, *parts):
        return self.computer.drive_c(*self.mode.folder, *parts)

    def test_it_installs_the_program_its_notes_and_a_shortcut_only(self):
        self.assertEqual(self.status, 0)
        added = installer.left_by_windows(self.computer.contents() - self.before)
        self.assertEqual(added, self.mode.installed())

    def test_the_notes_name_the_faces_the_program_carries(self):
        with open(self.folder("copyright.txt"), encoding="utf-8") as notes:
            text = notes.read()
        for face in ("Liberation Sans", "URW Bookman", "COPYING.txt"):
            self.assertIn(face, text)
        with open(self.folder("COPYING.txt"), encoding="utf-8") as licence:
            self.assertIn("GNU GENERAL PUBLIC LICENSE\n                       Version 3",
                          licence.read())

    def test_the_start_menu_of_the_mode_starts_the_program(self):
        with open(self.computer.drive_c(*self.mode.start_menu, "KALIMBRA.lnk"), "rb") as link:
            shortcut = link.read()
        target = self.mode.windows_folder + r"\kalimbra.exe"
        self.assertTrue(target.encode("ascii") in shortcut
                        or target.encode("utf-16-le") in shortcut,
                        "the shortcut does not lead to %s" % target)

    def test_add_remove_programs_lists_it_once_in_the_registry_of_the_mode(self):
        values = self.computer.entry(self.mode)
        self.assertIsNotNone(values)
        size_kb = int(values.pop("EstimatedSize", "0"), 16)
        folder = self.mode.windows_folder
        self.assertEqual(values, {
            "DisplayName": "KALIMBRA",
            "DisplayVersion": VERSION,
            "DisplayIcon": folder + r"\kalimbra.exe",
            "Publisher": "Dr Claire Fontaine",
            "InstallLocation": folder,
            "UninstallString": '"%s\\Uninstall.exe"' % folder,
            "QuietUninstallString": '"%s\\Uninstall.exe" /S _?=%s' % (folder, folder),
            "NoModify": "0x1",
            "NoRepair": "0x1",
        })
        program_kb = os.path.getsize(self.folder("kalimbra.exe")) // 1024
        self.assertGreaterEqual(size_kb, program_kb)
        self.assertEqual(self.computer.entries(), {self.mode: VERSION})
        if self.mode == ALL_USERS:
            # The user's registry has one view; the computer's a 32-bit one too.
            self.assertIsNone(self.computer.entry(self.mode, view=32))

    def test_the_installed_program_answers_its_version(self):
        result = subprocess.run(["wine", self.mode.windows_folder + r"\kalimbra.exe",
                                 "--version"], env=self.computer.env(), capture_output=True,
                                timeout=installer.TIMEOUT)
        self.assertEqual(result.returncode, 0)
        # Read through a pipe from no console: in the ANSI code page of the French prefix.
        self.assertEqual(result.stdout.decode("cp1252").split("\r\n")[0], "kalimbra " + VERSION)

    def test_the_uninstaller_asks_no_rights_an_account_lacks(self):
        with open(self.folder("Uninstall.exe"), "rb") as uninstaller:
            self.assertTrue(b'level="highestAvailable"' in uninstaller.read(),
                            "the uninstaller's manifest asks for another level")


class AllUsersInstallationTest(InstallationTest, unittest.TestCase):
    """An administrator's /S: for all users."""
    mode = ALL_USERS


class CurrentUserInstallationTest(InstallationTest, unittest.TestCase):
    mode = CURRENT_USER
    switches = ("/CurrentUser",)


class UninstallationTest(unittest.TestCase):

    def test_the_uninstaller_takes_away_all_the_installer_put(self):
        for mode in installer.MODES:
            with self.subTest(mode=mode.switch), Computer() as computer:
                files, keys = computer.contents(), computer.registry_keys()
                self.assertEqual(computer.install(mode.switch), 0)
                self.assertTrue(mode.installed() <= computer.contents())

                self.assertEqual(computer.uninstall(mode), 0)
                computer.settle()
                self.assertEqual(installer.left_by_windows(computer.contents() - files), set())
                self.assertEqual(installer.left_by_windows(computer.registry_keys() - keys), set())
                self.assertEqual(computer.entries(), {})


class RightsTest(unittest.TestCase):
    """What an account without administrator rights may do (a standard
    account's token, as many a doctor's account is), against an
    administrator's."""

    # what it pins, the installation already there (an administrator's, or
    # None), the command line's switches, whether a standard account runs
    # it, its status, the entries of Add/Remove Programs after it
    CASES = [
        ("a standard account installs for itself", None, "/S", True, 0, {CURRENT_USER: VERSION}),
        ("a standard account may not install for all users", None, "/S /AllUsers", True,
         NO_RIGHTS, {}),
        ("a standard account may not replace an installation for all users", ALL_USERS, "/S",
         True, NO_RIGHTS, {ALL_USERS: VERSION}),
        ("both modes at once are refused", None, "/S /AllUsers /CurrentUser", False, FAILED, {}),
    ]

    def test_who_may_install_what(self):
        for name, installed, switches, standard_user, status, entries in self.CASES:
            with self.subTest(name), Computer() as computer:
                if installed:
                    self.assertEqual(computer.install(installed.switch), 0)
                before = computer.contents()
                self.assertEqual(computer.run('"%s" %s' % (installer.installer(), switches),
                                              standard_user=standard_user), status)
                self.assertEqual(computer.entries(), entries)
                added = installer.left_by_windows(computer.contents() - before)
                self.assertEqual(added, set().union(*(mode.installed() for mode in entries
                                                      if mode != installed)))

    def test_a_standard_account_may_not_uninstall_an_installation_for_all_users(self):
        with Computer() as computer:
            self.assertEqual(computer.install(), 0)
            installed = computer.snapshot()
            self.assertEqual(computer.uninstall(ALL_USERS, standard_user=True), NO_RIGHTS)
            self.assertEqual(computer.snapshot(), installed)

    def test_the_installer_asks_no_rights_an_account_lacks(self):
        # Wine has no elevation prompt: what Windows asks is in the manifest.
        # "highestAvailable" asks an administrator to confirm and a standard
        # account nothing; "requireAdministrator" would stop a standard account.
        with open(installer.installer_file(), "rb") as program:
            self.assertTrue(b'level="highestAvailable"' in program.read(),
                            "the installer's manifest asks for another level")


class OldWindowsTest(unittest.TestCase):

    def test_a_windows_older_than_10_is_refused(self):
        for windows in ("win7", "win81"):
            with self.subTest(windows), Computer(windows=windows) as computer:
                before = computer.contents()
                self.assertEqual(computer.install(), OLD_WINDOWS)
                self.assertEqual(computer.entries(), {})
                self.assertEqual(computer.contents(), before)


if __name__ == "__main__":
    unittest.main()
