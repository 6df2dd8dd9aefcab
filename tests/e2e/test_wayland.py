# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The windows under Wayland: Qt's Wayland platform on a private headless Weston.

The headless output has no pointer and no keyboard, so nothing is activated
or clicked there: these tests look at what the compositor shows and at what
the application tells it. Behaviour is driven through the X11 suites.
"""

import os
import re
import subprocess
import tempfile
import unittest

from harness.application import BINARY
from harness.design import ABOUT_BOX, APP_TITLE, FADING_LINE, MAIN_WINDOW
from harness.weston import DESKTOP_COLOUR, Weston
from harness.x_server import poll

ABOUT_BOX_ALONE = os.environ.get("KALIMBRA_ABOUT_BOX_ALONE", "")
SECOND_DESKTOP = (0xe0, 0x80, 0x20)
SHOTS = os.environ.get("KALIMBRA_SHOTS", "")


class Showing:
    """One program showing one window on its own Weston."""

    def __init__(self, test, command, shape, desktop, xwayland=False):
        self.weston = Weston(desktop, xwayland)
        test.addCleanup(self.weston.stop)
        self.log = tempfile.TemporaryFile(mode="w+")
        test.addCleanup(self.log.close)
        env = self.weston.env(LANG="fr_FR.UTF-8", WAYLAND_DEBUG="client",
                              QT_LOGGING_RULES="kalimbra.*.info=true")
        env.pop("LC_ALL", None)
        if xwayland:
            # a Wayland session where Qt has no Wayland platform
            env.update(QT_QPA_PLATFORM="xcb", DISPLAY=self.weston.x_display())
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        test.addCleanup(self.stop)
        expected = shape.drawn_box()
        previous = []

        def shown():
            # whole, and painted: the same twice in a row; the compositor's
            # frame around an X window may add a shadow
            shot = self.weston.screenshot()
            steady = previous and previous[-1].raw == shot.raw
            previous[:] = [shot]
            whole = (shot.drawn[2] >= expected[2] and shot.drawn[3] >= expected[3]) if xwayland \
                else shot.drawn[2:] == expected[2:]
            return shot if steady and whole else None
        self.shot = poll(shown, 20, interval=0.1)
        if self.shot is None:
            test.fail("the window never showed whole: " + self.output()[-3000:])
        if xwayland:
            self.origin = self.window_origin(desktop)
        else:
            self.origin = (self.shot.drawn[0] - expected[0], self.shot.drawn[1] - expected[1])

    def window_origin(self, desktop):
        """Where the window lies within what is drawn, shadow included: its
        outermost pixels along the drawn box's middle lines are the first that
        are not the desktop darkened."""
        def shadow(colour):
            k = colour[2] / desktop[2]
            return all(abs(c - d * k) <= 3 for c, d in zip(colour, desktop))
        x0, y0, w, h = self.shot.drawn
        middle_y, middle_x = y0 + h // 2, x0 + w // 2
        left = next(x for x in range(x0, x0 + w) if not shadow(self.shot.pixel(x, middle_y)))
        top = next(y for y in range(y0, y0 + h) if not shadow(self.shot.pixel(middle_x, y)))
        return (left, top)

    def pixel(self, x, y):
        return self.shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def titles(self):
        return re.findall(r'xdg_toplevel@\d+\.set_title\("(.*)"\)', self.output())

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)


class WaylandShapeTest(unittest.TestCase):
    def setUp(self):
        if not BINARY or not ABOUT_BOX_ALONE:
            self.fail("KALIMBRA_BINARY or KALIMBRA_ABOUT_BOX_ALONE names no binary")

    def show_on_two_desktops(self, command, shape, name, xwayland=False):
        """The window on the blue desktop and on an orange one."""
        shown = [Showing(self, command, shape, colour, xwayland)
                 for colour in (DESKTOP_COLOUR, SECOND_DESKTOP)]
        if SHOTS:
            shown[0].weston.screenshot(keep=os.path.join(SHOTS, "wayland_%s.png" % name))
        return shown

    def check_shape(self, shown, shape, changing=None, shadowed=False):
        """Outside the outline each desktop shows (or a shadow over it); inside,
        the same opaque colours over either desktop; on the edge, colours
        blended with the desktop."""
        blue, orange = shown
        blended = 0
        for y in range(0, shape.size[1], 3):
            for x in range(0, shape.size[0], 3):
                if changing and changing[0] <= x < changing[0] + changing[2] \
                        and changing[1] <= y < changing[1] + changing[3]:
                    continue
                depth = shape.distance_inside(x, y)
                over_blue, over_orange = blue.pixel(x, y), orange.pixel(x, y)
                if depth < -1.5 and shadowed:
                    self.assertNotEqual(over_blue, over_orange, "outside at %d, %d" % (x, y))
                elif depth < -1.5:
                    self.assertEqual((over_blue, over_orange), (DESKTOP_COLOUR, SECOND_DESKTOP),
                                     "outside at %d, %d" % (x, y))
                elif depth > 1.5:
                    self.assertEqual(over_blue, over_orange, "opaque at %d, %d" % (x, y))
                elif over_blue != over_orange:
                    blended += over_blue != DESKTOP_COLOUR and over_orange != SECOND_DESKTOP
        self.assertGreater(blended, 10, "antialiased pixels on the rounded edge")

    def test_the_main_window_is_cut_to_its_rounded_outline(self):
        shown = self.show_on_two_desktops([BINARY], MAIN_WINDOW, "main_window")
        self.check_shape(shown, MAIN_WINDOW)
        for corner in ((2, 2), (630, 2), (2, 469), (630, 469)):
            with self.subTest(corner=corner):
                self.assertEqual(shown[0].pixel(*corner), DESKTOP_COLOUR)
        self.assertEqual(shown[0].pixel(316, 2), shown[1].pixel(316, 2))

    def test_the_about_box_is_cut_to_its_outline_and_strips(self):
        shown = self.show_on_two_desktops([ABOUT_BOX_ALONE], ABOUT_BOX, "about_box")
        self.check_shape(shown, ABOUT_BOX, changing=FADING_LINE)
        cut_away = {"left strip": (1, 118), "top strip": (200, 0), "top-left corner": (4, 3),
                    "bottom-right corner": (400, 234)}
        for name, point in cut_away.items():
            with self.subTest(name):
                self.assertEqual(shown[0].pixel(*point), DESKTOP_COLOUR)
                self.assertEqual(shown[1].pixel(*point), SECOND_DESKTOP)

    def test_without_qt_wayland_the_window_comes_through_xwayland_shaped(self):
        shown = self.show_on_two_desktops([BINARY], MAIN_WINDOW, "xwayland_main_window",
                                          xwayland=True)
        self.check_shape(shown, MAIN_WINDOW, shadowed=True)
        # the compositor's window manager activates it: the first Compute ran
        for showing in shown:
            self.assertTrue(poll(lambda: "kalimbra.startup" in showing.output(), 10))

    def test_the_compositor_is_told_the_exact_titles(self):
        main = Showing(self, [BINARY], MAIN_WINDOW, DESKTOP_COLOUR)
        self.assertEqual(main.titles(), [APP_TITLE])
        self.assertIn('set_app_id("kalimbra")', main.output())
        about = Showing(self, [ABOUT_BOX_ALONE], ABOUT_BOX, DESKTOP_COLOUR)
        self.assertEqual(about.titles(), [" A propos"])


if __name__ == "__main__":
    unittest.main()
