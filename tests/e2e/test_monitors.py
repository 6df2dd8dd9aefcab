# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Two monitors side by side on one X screen, as RandR describes a desktop
with two displays: the main window opens centred on the monitor under the
pointer, and the windows it opens follow it there.

Each case starts the application on an X server of its own, the pointer
put in place before the start.
"""

import unittest

from kalimbra_e2e import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX, BINARY, COPY, TITLE_PATTERN, WINDOW, Application,
                          XServer, poll)

# A large monitor on the left and a smaller one on the right, its top edges
# level with the left one's: the screen's lower right corner lies on neither.
MONITORS = {"LEFT": (0, 0, 1280, 1024), "RIGHT": (1280, 0, 1024, 768)}
SCREEN = (2304, 1024)


def centred_on(monitor, size):
    left, top, width, height = MONITORS[monitor]
    return left + (width - size[0]) // 2, top + (height - size[1]) // 2


class TwoMonitors(unittest.TestCase):
    def start(self, primary, pointer, managers=()):
        """The application with the pointer at `pointer` (screen coordinates),
        the monitor named `primary` the primary one and `managers` running."""
        if not BINARY:
            self.fail("KALIMBRA_BINARY names no binary")
        self.x = XServer(SCREEN)
        self.addCleanup(self.x.stop)
        for name, (left, top, width, height) in MONITORS.items():
            # The first monitor takes over the screen's one output, so that
            # RandR reports these two monitors and no other.
            self.x.run("xrandr", "--setmonitor", ("*" if name == primary else "") + name,
                       "%d/%dx%d/%d+%d+%d" % (width, width * 254 // 960, height,
                                              height * 254 // 960, left, top),
                       "screen" if name == "LEFT" else "none")
        for manager in managers:
            self.x.start_manager(manager)
        self.x.run("xdotool", "mousemove", *map(str, pointer))
        self.app = Application(self.x)
        self.addCleanup(self.app.stop)
        self.app.wait_until_started()

    def window(self, title_pattern, opened_after=()):
        windows = poll(lambda: [w for w in self.app.windows(title_pattern)
                                if w not in opened_after], 10)
        self.assertTrue(windows, "no window named " + title_pattern)
        return windows[-1]

    def click_main_window(self, point, button=1):
        left, top, _, _ = self.x.window_geometry(self.window(TITLE_PATTERN))
        self.x.run("xdotool", "mousemove", str(left + point[0]), str(top + point[1]), "click",
                   "--delay", "0", str(button))

    def test_the_main_window_opens_centred_on_the_monitor_under_the_pointer(self):
        cases = (
            ("pointer on the primary monitor", "LEFT", (100, 900), (), "LEFT"),
            ("pointer on the other monitor", "LEFT", (2000, 700), (), "RIGHT"),
            ("the primary on the right, pointer on the left", "RIGHT", (5, 5), (), "LEFT"),
            ("pointer below the smaller monitor, on neither: the primary", "LEFT",
             (2000, 900), (), "LEFT"),
            # openbox would place a window that asks for no place on the primary
            ("under openbox, pointer on the other monitor", "LEFT", (2000, 700), ("openbox",),
             "RIGHT"),
        )
        for name, primary, pointer, managers, monitor in cases:
            with self.subTest(name):
                self.start(primary, pointer, managers)
                self.assertEqual(self.x.window_geometry(self.window(TITLE_PATTERN)),
                                 centred_on(monitor, WINDOW) + WINDOW)
                self.doCleanups()

    def test_the_about_box_and_the_question_open_on_the_main_windows_monitor(self):
        self.start("LEFT", (2000, 700))
        self.click_main_window(ABOUT)
        box = self.x.window_geometry(self.window("A propos"))
        self.assertEqual(box, centred_on("RIGHT", ABOUT_BOX.size) + ABOUT_BOX.size)
        self.x.run("xdotool", "mousemove", str(box[0] + ABOUT_BACKGROUND[0]),
                   str(box[1] + ABOUT_BACKGROUND[1]), "click", "--delay", "0", "3")
        self.assertTrue(poll(lambda: not self.app.windows("A propos"), 10))
        self.click_main_window(COPY)
        left, top, width, height = self.x.window_geometry(self.window("^Confirmation$"))
        self.assertEqual((left, top), centred_on("RIGHT", (width, height)))


if __name__ == "__main__":
    unittest.main()
