# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Two monitors side by side on one X screen, as RandR describes a desktop
with two displays: the main window opens centred on the monitor under the
pointer, and the windows it opens follow it there; when a monitor goes away
or the screen changes size while it runs, the windows move onto what remains.

Each case starts the application on an X server of its own, the pointer
put in place before the start.
"""

import unittest

from harness.application import BINARY, Application
from harness.design import ABOUT, ABOUT_BACKGROUND, ABOUT_BOX, COPY, TITLE_PATTERN, WINDOW
from harness.x_server import XServer, poll, set_output_size

# A large monitor on the left and a smaller one on the right, its top edges
# level with the left one's: the screen's lower right corner lies on neither.
MONITORS = {"LEFT": (0, 0, 1280, 1024), "RIGHT": (1280, 0, 1024, 768)}
SCREEN = (2304, 1024)


def centred_on(monitor, size):
    left, top, width, height = MONITORS[monitor]
    return left + (width - size[0]) // 2, top + (height - size[1]) // 2


class TwoMonitors(unittest.TestCase):
    def start(self, primary, pointer, managers=(), monitors=MONITORS, screen=SCREEN):
        """The application with the pointer at `pointer` (screen coordinates),
        `monitors` on a screen of size `screen`, the one named `primary` the
        primary one, and `managers` running. Without monitors the screen's one
        output is its one monitor."""
        if not BINARY:
            self.fail("KALIMBRA_BINARY names no binary")
        self.x = XServer(screen)
        self.addCleanup(self.x.stop)
        for name, (left, top, width, height) in monitors.items():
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

    def assert_moves_to(self, window, position, what):
        """The window's top-left corner comes to `position`."""
        self.assertTrue(poll(lambda: self.x.window_geometry(window)[:2] == position, 10),
                        "%s at %s, not %s" % (what, self.x.window_geometry(window), position))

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

    def test_the_windows_move_onto_the_left_monitor_when_the_right_one_is_unplugged(self):
        cases = (
            ("without a window manager", (), None),
            ("under openbox, which moves it back into view itself", ("openbox",), None),
            ("the about box with it, under openbox", ("openbox",), (ABOUT, "A propos")),
            ("the question with it", (), (COPY, "^Confirmation$")),
        )
        for name, managers, dialog in cases:
            with self.subTest(name):
                self.start("LEFT", (2000, 700), managers)
                main = self.window(TITLE_PATTERN)
                if dialog:
                    self.click_main_window(dialog[0])
                    box = self.window(dialog[1])
                    size = self.x.window_geometry(box)[2:]
                # RandR forgets the monitor, and the screen shrinks to the left one.
                self.x.run("xrandr", "--delmonitor", "RIGHT")
                set_output_size(self.x, *MONITORS["LEFT"][2:])
                self.assert_moves_to(main, centred_on("LEFT", WINDOW), "the main window")
                if dialog:
                    self.assert_moves_to(box, centred_on("LEFT", size), dialog[1])
                self.doCleanups()

    def test_the_main_window_is_centred_again_when_the_screen_changes_size(self):
        for name, managers in (("without a window manager", ()), ("under openbox", ("openbox",))):
            with self.subTest(name):
                # the screen's one output is its one monitor
                self.start(None, (5, 5), managers, {}, (1920, 1080))
                main = self.window(TITLE_PATTERN)
                self.assertEqual(self.x.window_geometry(main)[:2], (643, 304))
                set_output_size(self.x, 1024, 768)
                # centred on 1920 x 1080, it would lie across the new right edge
                self.assert_moves_to(main, (195, 148), "the main window")
                self.doCleanups()


if __name__ == "__main__":
    unittest.main()
