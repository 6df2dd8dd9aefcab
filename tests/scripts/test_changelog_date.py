# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""kalimbra_changelog_date (cmake/KalimbraChangelogDate.cmake), the build's
time in sources without git history: the seconds since 1970 of the latest
changelog entry's date, against Python's reading of the same date."""

import email.utils
import os
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CMAKE = os.environ.get("KALIMBRA_CMAKE", "cmake")
ENTRY = "kalimbra (2.0) unstable; urgency=medium\n\n  * A release.\n\n%s\n"


def changelog_date(changelog_text):
    """(status, output) of the function on a changelog holding the text."""
    with tempfile.TemporaryDirectory(prefix="kalimbra-changelog-") as folder:
        changelog = os.path.join(folder, "changelog")
        with open(changelog, "w", encoding="utf-8") as file:
            file.write(changelog_text)
        script = os.path.join(folder, "date.cmake")
        with open(script, "w", encoding="utf-8") as file:
            file.write('include("%s/cmake/KalimbraChangelogDate.cmake")\n'
                       'kalimbra_changelog_date("%s" date)\n'
                       'message(STATUS "date ${date}")\n' % (SOURCE_DIR, changelog))
        run = subprocess.run((CMAKE, "-P", script), capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class ChangelogDate(unittest.TestCase):
    def test_dates_in_utc(self):
        for date in ("Sun, 20 Dec 2026 12:00:00 +0000",
                     "Thu, 01 Jan 1970 00:00:00 +0000",
                     "Tue, 28 Feb 2023 23:59:59 +0000",
                     "Thu, 29 Feb 2024 08:09:07 +0000",
                     "Fri, 01 Mar 2024 00:00:01 +0000",
                     "Mon, 31 Dec 2029 19:08:09 +0000",
                     "Tue, 29 Feb 2000 12:00:00 +0000",
                     "Sun, 01 Mar 2100 00:00:00 +0000"):
            with self.subTest(date=date):
                trailer = " -- Lucas Bernard <lucas.bernard@example.org>  " + date
                status, output = changelog_date(ENTRY % trailer)
                expected = int(email.utils.parsedate_to_datetime(date).timestamp())
                self.assertEqual(status, 0, output)
                self.assertIn("-- date %d\n" % expected, output)

    def test_the_first_entry_counts(self):
        first = " -- L B <l@example.org>  Wed, 02 Jun 2027 10:00:00 +0000"
        older = " -- L B <l@example.org>  Sun, 20 Dec 2026 12:00:00 +0000"
        status, output = changelog_date(ENTRY % first + "\n" + ENTRY % older)
        expected = int(email.utils.parsedate_to_datetime(first[-31:]).timestamp())
        self.assertEqual(status, 0, output)
        self.assertIn("-- date %d\n" % expected, output)

    def test_no_date_in_utc_is_an_error(self):
        for trailer in (" -- L B <l@example.org>  Sun, 20 Dec 2026 12:00:00 +0100",
                        " -- L B <l@example.org>  Sun, 20 Foo 2026 12:00:00 +0000",
                        " -- L B <l@example.org>  20 Dec 2026",
                        "no trailer at all"):
            with self.subTest(trailer=trailer):
                status, output = changelog_date(ENTRY % trailer)
                self.assertNotEqual(status, 0, output)
                self.assertIn("set SOURCE_DATE_EPOCH", output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
