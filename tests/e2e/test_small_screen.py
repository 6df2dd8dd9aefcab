# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Windows larger than the screen, in the real binary: each opens with its
top-left corner on the screen (centred along the sides where it fits), so its
title and its left edge can be seen.

Each test starts the application on an X server of its own size.
"""

import unittest

from harness.application import start_application
from harness.design import ABOUT, ABOUT_BOX, WINDOW
from harness.x_server import poll

BACKGROUND = (20, 40)  # the main window's background, left of the title


class SmallScreenTest(unittest.TestCase):
    def start(self, screen, scale=1):
        self.app = start_application(self, screen, scale)
        self.x = self.app.x

    def window(self, name):
        windows = poll(lambda: self.app.windows(name), 10)
        self.assertTrue(windows, "no window named " + name)
        return windows[-1]

    def click_main_window(self, point, button):
        left, top, _, _ = self.x.window_geometry(self.window("KALIMBRA"))
        self.x.run("xdotool", "mousemove", str(left + point[0]), str(top + point[1]), "click",
                   "--delay", "0", str(button))

    def test_the_main_window_at_scale_1_5_on_640_x_480_opens_at_the_top_left_corner(self):
        self.start((640, 480), scale=1.5)
        left, top, width, height = self.x.window_geometry(self.window("KALIMBRA"))
        self.assertEqual((left, top), (0, 0))
        self.assertEqual((width, height), (round(1.5 * WINDOW[0]), round(1.5 * WINDOW[1])))

    def test_the_about_box_taller_than_the_screen_opens_at_its_top_edge(self):
        screen = (1280, 200)
        self.start(screen)
        self.assertEqual(self.x.window_geometry(self.window("KALIMBRA"))[:2],
                         ((screen[0] - WINDOW[0]) // 2, 0))
        self.click_main_window(ABOUT, 1)
        box = self.x.window_geometry(self.window("A propos"))
        self.assertEqual(box, ((screen[0] - ABOUT_BOX.size[0]) // 2, 0) + ABOUT_BOX.size)

    def test_the_question_taller_than_the_screen_opens_at_its_top_edge(self):
        screen = (1280, 60)
        self.start(screen)
        self.assertEqual(self.x.window_geometry(self.window("KALIMBRA"))[:2],
                         ((screen[0] - WINDOW[0]) // 2, 0))
        self.click_main_window(BACKGROUND, 3)
        left, top, width, height = self.x.window_geometry(self.window("^Confirmation$"))
        self.assertGreater(height, screen[1])
        self.assertEqual(top, 0)
        self.assertLessEqual(abs(left - (screen[0] - width) // 2), 1)

if __name__ == "__main__":
    unittest.main()
