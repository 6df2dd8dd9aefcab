# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The Debian package that cpack makes from the build tree named by
KALIMBRA_BUILD_DIR, with the cpack named by KALIMBRA_CPACK."""

import glob
import os
import shutil
import subprocess
import tempfile

BUILD = os.environ.get("KALIMBRA_BUILD_DIR", "")
CPACK = os.environ.get("KALIMBRA_CPACK", "cpack")


def make_deb(prefix, add_cleanup):
    """Runs cpack into a new folder whose removal is handed to add_cleanup (a
    test's addCleanup or addClassCleanup); returns the folder and its one .deb.
    Raises AssertionError when cpack fails or makes other than one .deb."""
    work = tempfile.mkdtemp(prefix=prefix)
    add_cleanup(shutil.rmtree, work, ignore_errors=True)
    made = subprocess.run((CPACK, "-G", "DEB", "-B", work,
                           "--config", os.path.join(BUILD, "CPackConfig.cmake")),
                          capture_output=True, text=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if made.returncode != 0:
        raise AssertionError("cpack ended with %d:\n%s%s"
                             % (made.returncode, made.stdout, made.stderr))
    debs = glob.glob(os.path.join(work, "*.deb"))
    if len(debs) != 1:
        raise AssertionError("cpack made %r, want one .deb" % debs)
    return work, debs[0]
