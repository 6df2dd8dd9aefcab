# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Where the real binary's main window lies on a screen with panels, and with
a geometry from the command line: always wholly inside the work area, the
screen less its panels, as the root window's _NET_WORKAREA gives it (Qt reads
it on X11, and Wine hands it to Windows programs as the monitor's work area).

The window cannot be moved by the user: a part of it under a panel, or off
the screen, could never be reached.
"""

import unittest

from harness.application import ApplicationTest
from harness.design import TITLE_PATTERN
from harness.x_server import poll

# A laptop's 1366 x 768 screen at 150 %: 911 x 512 logical pixels, where the
# window (633 x 472) is 950 x 708 pixels.
LAPTOP = (1366, 768)
SCALE = "1.5"


def set_work_area(x, area):
    """Sets the root window's work area, (left, top, width, height), as a
    window manager does for its panels; None removes it."""
    if area is None:
        x.run("xprop", "-root", "-remove", "_NET_WORKAREA")
    else:
        x.run("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
              ", ".join(map(str, area)))


class CaseByCase(ApplicationTest):
    """Each case of a test starts the application on an X server of its own."""

    def setUp(self):
        pass

    def start(self):
        ApplicationTest.setUp(self)

    def main_window(self):
        windows = self.wait_for(lambda: self.search_windows(TITLE_PATTERN), what="the window")
        return self.x.window_geometry(windows[0])

    def assert_wholly_inside(self, geometry, area):
        left, top, width, height = geometry
        a_left, a_top, a_width, a_height = area
        self.assertTrue(a_left <= left and left + width <= a_left + a_width
                        and a_top <= top and top + height <= a_top + a_height,
                        "%s is not wholly inside %s" % (geometry, area))

    def assert_near(self, position, expected):
        """Within a pixel: logical pixels at 150 % round either way."""
        self.assertLessEqual(max(abs(position[0] - expected[0]), abs(position[1] - expected[1])),
                             1, "%s, not %s" % (position, expected))


class WorkArea(CaseByCase):
    screen = LAPTOP

    def extra_env(self):
        return {"QT_SCALE_FACTOR": SCALE}

    # (what, the work area: left, top, width and height, where the window lies)
    cases = (
        # centred on the screen it would reach 30 pixels under the taskbar
        ("a taskbar of 60 pixels along the bottom: just above it", (0, 0, 1366, 708), (209, 0)),
        ("a taskbar along the top: just below it", (0, 60, 1366, 708), (209, 60)),
        ("a panel on the left clear of the window: centred on the whole screen",
         (60, 0, 1306, 768), (209, 30)),
        # At 150 % the window's 633 logical pixels are 950 device pixels, half a
        # pixel more: against a right edge it may overlap it by one pixel. This
        # panel's edge is one it meets exactly.
        ("a wide panel on the right: just left of it", (0, 0, 1067, 768), (117, 30)),
    )

    def prepare_display(self):
        set_work_area(self.x, self.work_area)

    def test_the_main_window_lies_wholly_inside_the_work_area(self):
        for name, area, expected in self.cases:
            with self.subTest(name):
                self.work_area = area
                self.start()
                geometry = self.main_window()
                self.assert_wholly_inside(geometry, area)
                self.assert_near(geometry[:2], expected)
                self.doCleanups()


class WorkAreaChange(CaseByCase):
    screen = LAPTOP

    def extra_env(self):
        return {"QT_SCALE_FACTOR": SCALE}

    def test_a_taskbar_that_comes_and_goes_moves_the_window_along(self):
        self.start()
        centred = self.main_window()
        self.assert_near(centred[:2], (209, 30))
        for name, area, top in (("a taskbar appears", (0, 0, 1366, 708), 0),
                                ("it goes away", None, centred[1])):
            with self.subTest(name):
                set_work_area(self.x, area)
                self.assertTrue(poll(lambda: self.main_window()[:2] == (centred[0], top), 10),
                                self.main_window())


class CommandLineGeometry(CaseByCase):
    # (what, the command line, where the window lies)
    cases = (
        ("far beyond the bottom-right corner: into that corner",
         ("-qwindowgeometry", "10x10+5000+5000"), (647, 552)),
        ("partly beyond the bottom-right corner: into that corner",
         ("-qwindowgeometry", "+1000+800"), (647, 552)),
        ("inside the screen: where it asks", ("-qwindowgeometry", "+100+50"), (100, 50)),
    )

    def test_a_geometry_outside_the_screen_is_brought_wholly_onto_it(self):
        for name, arguments, expected in self.cases:
            with self.subTest(name):
                self.arguments = arguments
                self.start()
                self.assertTrue(poll(lambda: self.main_window()[:2] == expected, 10),
                                self.main_window())
                self.doCleanups()


class X11GeometryOption(CaseByCase):
    def test_the_x11_geometry_option_too(self):
        # 300 pixels from the right edge, as asked; far below: onto the bottom edge
        self.arguments = ("-geometry", "-300+5000")
        self.start()
        self.assertTrue(poll(lambda: self.main_window()[:2] == (346, 552), 10), self.main_window())


if __name__ == "__main__":
    unittest.main()
