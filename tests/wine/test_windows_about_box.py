# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The about box of kalimbra.exe under Wine, by the Linux suite's tests:
opening centred, its cut-away strips and corners (the window region),
closing with the right button or the menu key, the fading line.

Wine hands the box, a window owned by the main window, to the window manager,
and openbox puts it in a frame of its own that follows the box's region on
the screen but still takes the pointer outside it: under the cut-away parts
the desktop shows what lies behind, and the pointer finds no part of the box,
but the frame, not the main window (on Windows the region cuts the input too,
and the main window, disabled while the box is open, would ignore it).

At 100 % and on a laptop's display scaled to 150 %; its logo as the Linux
build draws it at the same scale."""

import unittest

from e2e import test_about_box
from harness.design import ABOUT_DESIGN
from harness.screenshot import Screenshot
from harness.windows import linux_reference
from harness.windows.program import AtOneAndAHalf, WindowsProgram


class AboutBox(WindowsProgram, test_about_box.AboutBoxTest):
    def assert_the_pointer_misses_the_box(self, found, main_window, box):
        self.assertNotEqual(found, box)

    def test_the_logo_is_drawn_as_on_linux(self):
        self.open_box()
        self.x.run("xdotool", "mousemove", "0", str(self.screen[1] - 1))
        drawn = linux_reference.WindowOnScreen(Screenshot.of(self.x), self.box_origin(),
                                               ABOUT_DESIGN, self.scale)
        linux = linux_reference.windows(self, self.scale, self.screen)["about box"]
        linux_reference.assert_same_logo(self, drawn, linux)


class AboutBoxAt150(AtOneAndAHalf, AboutBox):
    pass


if __name__ == "__main__":
    unittest.main()
