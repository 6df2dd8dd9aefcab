# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The desktop that the Windows end-to-end suites give kalimbra.exe, as a
Windows program finds it in a copy of the run's template prefix on the
suites' X server: the faces of a clinic's PC and none of the machine's, the
dialogs' Tahoma, ClearType, a work area less the taskbar strip; at 100 % on
the suites' screen and at 150 % on a laptop's."""

import os
import subprocess
import unittest

from harness.windows import desktop as windows_desktop, wine_prefix
from harness.x_server import SCREEN, XServer

REPORTER = os.environ.get("KALIMBRA_DESKTOP_REPORT", "")
TEMPLATE = os.environ.get("KALIMBRA_WINE_TEMPLATE", "")
# Liberation's faces are in the prefix under their own names too.
PREFIX_FAMILIES = {"Liberation Sans", "Liberation Serif", "Liberation Mono"}


def machine_families():
    out = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True,
                         check=True).stdout
    return {family for line in out.splitlines() for family in line.split(",")}


class Desktop(unittest.TestCase):
    scale_percent = 100
    screen = SCREEN
    dpi = 96

    @classmethod
    def setUpClass(cls):
        if not REPORTER or not TEMPLATE:
            raise AssertionError("KALIMBRA_DESKTOP_REPORT and KALIMBRA_WINE_TEMPLATE name no "
                                 "program and no prefix")
        x = XServer(cls.screen)
        try:
            windows_desktop.start_window_manager(x, cls.scale_percent)
            with wine_prefix.PrivatePrefix(TEMPLATE) as prefix:
                prefix.set_qt_environment({}, windows_desktop.settings(cls.scale_percent))
                out = subprocess.run(["wine", REPORTER], env=prefix.env({"DISPLAY": x.display}),
                                     capture_output=True, timeout=120, check=True).stdout
        finally:
            x.stop()
        cls.families = set()
        cls.facts = {}
        for line in out.decode("utf-8").splitlines():
            name, _, value = line.partition(" ")
            if name == "family":
                cls.families.add(value)
            else:
                cls.facts[name] = value

    def test_the_faces_are_a_windows_pcs_and_none_of_the_machines(self):
        for family in ("Arial", "Times New Roman", "Courier New", "MS Sans Serif", "Tahoma"):
            with self.subTest(family):
                self.assertIn(family, self.families)
        self.assertNotIn("Bookman Old Style", self.families)
        self.assertEqual(self.families & machine_families() - PREFIX_FAMILIES, set())

    def test_the_dialogs_use_tahoma(self):
        self.assertEqual(self.facts["message-font"], "Tahoma")

    def test_text_is_smoothed_with_cleartype(self):
        self.assertEqual(self.facts["font-smoothing"], "1 2")

    def test_the_work_area_leaves_out_the_taskbar_strip(self):
        self.assertEqual(self.facts["screen"], "%d %d" % self.screen)
        self.assertEqual(self.facts["work-area"], "%d %d %d %d" % windows_desktop.work_area(
            self.screen, self.scale_percent))
        self.assertEqual(self.facts["dpi"], str(self.dpi))


class DesktopAt150(Desktop):
    scale_percent = 150
    screen = (1366, 768)
    dpi = 144


if __name__ == "__main__":
    unittest.main()
