# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Where kalimbra.exe's main window lies under Wine, by the Linux suite's
tests: wholly inside the work area, which Wine takes from the X desktop's
_NET_WORKAREA as Windows takes it from the taskbar, on a laptop's screen at
150 %; a -qwindowgeometry outside the screen brought onto it; and centred
again when Windows' display settings change the resolution."""

import os
import subprocess
import unittest

from e2e import test_placement
from harness.design import TITLE_PATTERN, WINDOW
from harness.windows import desktop as windows_desktop
from harness.windows.program import WindowsProgram
from harness.x_server import SCREEN, add_output_mode

DISPLAY_RESOLUTION = os.environ.get("KALIMBRA_DISPLAY_RESOLUTION", "")


class WorkArea(WindowsProgram, test_placement.WorkArea):
    qt_environment = {"QT_SCALE_FACTOR": test_placement.SCALE}
    # the cases' panels are the work area's only ones
    taskbar = False
    # where the centred window would lie under a panel: the taskbar along the
    # bottom and the panel on the right
    cases = test_placement.WorkArea.cases[:1] + test_placement.WorkArea.cases[-1:]


class CommandLineGeometry(WindowsProgram, test_placement.CommandLineGeometry):
    # off the screen (Qt for Windows brings a window partly off it back
    # itself): into the corner of the work area, above the desktop's taskbar
    cases = (("far beyond the bottom-right corner: into the work area's corner",
              ("-qwindowgeometry", "10x10+5000+5000"),
              tuple(corner - size for corner, size in zip(windows_desktop.work_area(SCREEN)[2:],
                                                          WINDOW))),)


class ScreenResolution(WindowsProgram, test_placement.CaseByCase):
    screen = (1920, 1080)

    def prepare_display(self):
        add_output_mode(self.x, 1024, 768)

    def set_resolution(self, width, height):
        """As the user does in Windows' display settings."""
        subprocess.run(["wine", DISPLAY_RESOLUTION, str(width), str(height)],
                       env=self.prefix.env({"DISPLAY": self.x.display}), check=True, timeout=60,
                       capture_output=True)

    def test_the_main_window_is_centred_again_when_the_resolution_changes(self):
        self.start()
        main = self.wait_for(lambda: self.search_windows(TITLE_PATTERN), what="the window")[0]
        self.assertEqual(self.x.window_geometry(main)[:2], (643, 304))
        self.set_resolution(1024, 768)
        # centred on 1920 x 1080, it would lie across the new right edge
        self.wait_for(lambda: self.x.window_geometry(main)[:2] == (195, 148),
                      what="the window centred on 1024 x 768")


if __name__ == "__main__":
    unittest.main()
