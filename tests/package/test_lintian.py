# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Debian's checker on the package that cpack makes from this build tree: no
error and no warning. A tag that cannot be avoided belongs in the package's
lintian overrides with a comment saying why, never silenced here."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD = os.environ.get("KALIMBRA_BUILD_DIR", "")
CPACK = os.environ.get("KALIMBRA_CPACK", "cpack")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8"))


class Lintian(unittest.TestCase):
    def setUp(self):
        if not BUILD:
            self.fail("KALIMBRA_BUILD_DIR names no build tree")
        work = tempfile.mkdtemp(prefix="kalimbra-lintian-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        made = run(CPACK, "-G", "DEB", "-B", work,
                   "--config", os.path.join(BUILD, "CPackConfig.cmake"))
        self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
        debs = glob.glob(os.path.join(work, "*.deb"))
        self.assertEqual(len(debs), 1, debs)
        self.deb = debs[0]

    def test_reports_no_error_and_no_warning(self):
        result = run("lintian", "--tag-display-limit", "0", "--fail-on", "error,warning",
                     self.deb)
        report = result.stdout + result.stderr
        self.assertEqual(re.findall(r"(?m)^[EW]: .*$", report), [], report)
        self.assertEqual(result.returncode, 0, report)


if __name__ == "__main__":
    unittest.main(verbosity=2)
