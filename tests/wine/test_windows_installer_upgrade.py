# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Windows installer over an older version under Wine: the installer
of a lower version (test-installers) installs first, with a file that the
newer one no longer has; the newer replaces it, and Add/Remove Programs
lists one KALIMBRA, the newer, unless the newer one was asked for the
current user over an installation for all users, which it refuses."""

import unittest

from harness.windows import installer
from harness.windows.installer import (ALL_USERS, CURRENT_USER, INSTALLED_FOR_ALL, OLDER_VERSION,
                                       VERSION, Computer)

OLDER_FILE = "LISEZMOI.txt"


def setUpModule():
    installer.require_build()


class UpgradeTest(unittest.TestCase):

    # what it pins, the mode of the older installation, the newer one's
    # switches, its status, the mode it is installed in (None: it was refused)
    CASES = [
        ("for all users over all users", ALL_USERS, "", 0, ALL_USERS),
        ("for the current user over the current user", CURRENT_USER, "/CurrentUser", 0,
         CURRENT_USER),
        ("the mode of the installation there by default", CURRENT_USER, "", 0, CURRENT_USER),
        ("for all users over the current user, whose own goes", CURRENT_USER, "/AllUsers", 0,
         ALL_USERS),
        ("not for the current user over all users", ALL_USERS, "/CurrentUser", INSTALLED_FOR_ALL,
         None),
    ]

    def test_the_newer_version_replaces_the_older(self):
        for name, older, switches, status, newer in self.CASES:
            with self.subTest(name), Computer() as computer:
                before = computer.contents()
                self.assertEqual(computer.install(older.switch, version=OLDER_VERSION), 0)
                older_files = computer.contents()
                self.assertIn("/".join(older.folder + (OLDER_FILE,)), older_files)

                self.assertEqual(computer.install(*switches.split()), status)
                if newer is None:
                    self.assertEqual(computer.entries(), {older: OLDER_VERSION})
                    self.assertEqual(computer.contents(), older_files)
                    continue
                self.assertEqual(computer.entries(), {newer: VERSION})
                added = installer.left_by_windows(computer.contents() - before)
                self.assertEqual(added, newer.installed())

                self.assertEqual(computer.uninstall(newer), 0)
                computer.settle()
                self.assertEqual(installer.left_by_windows(computer.contents() - before), set())


if __name__ == "__main__":
    unittest.main()
