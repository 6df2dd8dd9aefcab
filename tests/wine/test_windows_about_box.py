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

import re
import time
import unittest

import linux_reference
import test_about_box
from kalimbra_e2e import ABOUT_DESIGN, Screenshot
from windows_e2e import AtOneAndAHalf, WindowsProgram


class AboutBox(WindowsProgram, test_about_box.AboutBoxTest):
    def test_the_logo_is_drawn_as_on_linux(self):
        self.open_box()
        self.x.run("xdotool", "mousemove", "0", str(self.screen[1] - 1))
        drawn = linux_reference.WindowOnScreen(Screenshot.of(self.x), self.box_origin(),
                                               ABOUT_DESIGN, self.scale)
        linux = linux_reference.windows(self, self.scale, self.screen)["about box"]
        linux_reference.assert_same_logo(self, drawn, linux)

    def test_the_cut_away_strips_and_corners_do_not_reach_the_box(self):
        behind = {name: self.pixel(*self.box_point(x, y))
                  for name, (x, y) in test_about_box.CUT_AWAY.items()}
        box = self.open_box()
        self.assertEqual(self.window_under(*self.box_point(200, 118)), self.frame_of(box))
        for name, (x, y) in test_about_box.CUT_AWAY.items():
            with self.subTest(name):
                self.assertNotEqual(self.window_under(*self.box_point(x, y)), box)
                self.assertEqual(self.pixel(*self.box_point(x, y)), behind[name])
        self.right_click_box(*test_about_box.CUT_AWAY["top-left corner"])
        time.sleep(0.3)
        self.assertEqual(self.visible_windows("A propos"), [str(box)])

    def frame_of(self, window):
        """The window manager's frame around a window: its ancestor that is a
        child of the root window."""
        while True:
            tree = self.x.run("xwininfo", "-tree", "-id", str(window))
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), 16)
            if parent == self.root_window():
                return window
            window = parent

    def right_click_box(self, x, y):
        sx, sy = self.box_point(x, y)
        self.x.run("xdotool", "mousemove", str(sx), str(sy), "sleep", "0.05", "click", "--delay",
                   "0", "3")


class AboutBoxAt150(AtOneAndAHalf, AboutBox):
    pass


if __name__ == "__main__":
    unittest.main()
