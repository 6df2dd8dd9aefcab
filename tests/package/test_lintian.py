# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Debian's checker on the package that cpack makes from this build tree: no
error and no warning. A tag that cannot be avoided belongs in the package's
lintian overrides with a comment saying why, never silenced here."""

import os
import re
import subprocess
import unittest

from harness.package_build import BUILD, make_deb


def run(*command):
    return subprocess.run(command, capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8"))


class Lintian(unittest.TestCase):
    def setUp(self):
        if not BUILD:
            self.fail("KALIMBRA_BUILD_DIR names no build tree")
        _, self.deb = make_deb("kalimbra-lintian-", self.addCleanup)

    def test_reports_no_error_and_no_warning(self):
        result = run("lintian", "--tag-display-limit", "0", "--fail-on", "error,warning",
                     self.deb)
        report = result.stdout + result.stderr
        self.assertEqual(re.findall(r"(?m)^[EW]: .*$", report), [], report)
        self.assertEqual(result.returncode, 0, report)


if __name__ == "__main__":
    unittest.main(verbosity=2)
