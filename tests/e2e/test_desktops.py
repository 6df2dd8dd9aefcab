# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The windows on X11 desktops as people run them: with a compositing manager
(picom), with a window manager (openbox) and with a clipboard manager, each on
its own Xvfb."""

import glob
import os
import re
import subprocess
import time
import unittest

from harness.application import Application, ApplicationTest
from harness.design import (ABOUT, ABOUT_BACKGROUND, ABOUT_BOX, ABOUT_BOX_ORIGIN, APP_TITLE,
                            COMPUTE, COPY, FADING_LINE, HEIGHT_FIELD, MAIN_WINDOW, ORIGIN,
                            PATIENT_FIELDS, QUIT, SAMPLE_PATIENT, SCREEN_CENTRE, TITLE_PATTERN)
from harness.x_server import ROOT_COLOUR, XServer

SHOTS = os.environ.get("KALIMBRA_SHOTS", "")
# The PNG icons the package installs in the icon theme, by size.
PACKAGE_ICONS = {int(re.search(r"-(\d+)\.png$", path).group(1)): path for path in glob.glob(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons",
                 "kalimbra-*.png"))}


def window_depth(test, window):
    out = test.x.run("xwininfo", "-id", str(window))
    return int(re.search(r"Depth: (\d+)", out).group(1))


class Composited(ApplicationTest):
    """picom composites: the windows are translucent outside their outline and
    antialiased at its edge, and still X-shaped, so clicks outside reach what
    lies behind. The same windows without a compositor are the reference."""

    managers = ("picom",)

    def setUp(self):
        super().setUp()
        self.plain = ApplicationTest.__new__(ApplicationTest)
        self.plain.x = XServer()
        self.addCleanup(self.plain.x.stop)
        self.plain.app = Application(self.plain.x, self.lang)
        self.addCleanup(self.plain.app.stop)
        self.plain.app.wait_until_started()

    def main_window(self, test):
        return int(test.search_windows(TITLE_PATTERN)[0])

    def open_about_box(self, test):
        test.click(*ABOUT)
        box = int(test.wait_for(lambda: test.search_windows("A propos"), what="the box")[0])
        # painted once the fading line shows its first frame over the background
        time.sleep(0.5)
        return box

    def compare(self, shape, origin, name, behind, skip=None):
        """Inside the outline the same pixels as without a compositor, outside
        it what lies behind (behind(composited, plain, point)); on the edge,
        blended pixels."""
        composited = self.screen_pixels(
            keep=os.path.join(SHOTS, "x11_picom_%s.png" % name) if SHOTS else None)
        plain = self.plain.screen_pixels(
            keep=os.path.join(SHOTS, "x11_plain_%s.png" % name) if SHOTS else None)
        blended = 0
        for y in range(shape.size[1]):
            for x in range(shape.size[0]):
                if skip and skip[0] <= x < skip[0] + skip[2] and skip[1] <= y < skip[1] + skip[3]:
                    continue
                point = (origin[0] + x, origin[1] + y)
                depth = shape.distance_inside(x, y)
                same = composited.pixel(*point) == plain.pixel(*point)
                if depth > 1.5:
                    self.assertTrue(same, "%s at %d, %d: %s, without a compositor %s" % (
                        name, x, y, composited.pixel(*point), plain.pixel(*point)))
                elif depth < -1.5:
                    self.assertEqual(composited.pixel(*point), behind(composited, plain, point),
                                     "%s at %d, %d" % (name, x, y))
                else:
                    blended += not same
        self.assertGreater(blended, 10, "antialiased pixels on the rounded edge")
        return composited

    def test_the_main_window_is_translucent_outside_its_outline(self):
        self.assertEqual(window_depth(self, self.main_window(self)), 32)
        self.assertEqual(window_depth(self.plain, self.main_window(self.plain)), 24)
        # picom paints its own desktop, the same all over
        shot = self.compare(MAIN_WINDOW, ORIGIN, "main_window",
                            behind=lambda composited, plain, point: composited.pixel(5, 5))
        self.assertEqual(self.plain.pixel(ORIGIN[0] + 2, ORIGIN[1] + 2), ROOT_COLOUR)
        self.assertEqual(shot.pixel(ORIGIN[0] + 2, ORIGIN[1] + 2), shot.pixel(5, 5))
        root = self.window_under(ORIGIN[0] - 50, ORIGIN[1] - 50)
        self.assertEqual(self.window_under(ORIGIN[0] + 2, ORIGIN[1] + 2), root)
        self.assertEqual(self.window_under(*self.screen_point(60, 60)), self.main_window(self))

    def test_the_about_box_is_translucent_outside_its_outline_and_strips(self):
        box = self.open_about_box(self)
        self.open_about_box(self.plain)
        self.assertEqual(window_depth(self, box), 32)
        # the main window behind, as it shows without a compositor
        self.compare(ABOUT_BOX, ABOUT_BOX_ORIGIN, "about_box",
                     behind=lambda composited, plain, point: plain.pixel(*point),
                     skip=FADING_LINE)
        main = self.main_window(self)
        for point in ((1, 118), (200, 0), (4, 3), (400, 234)):
            with self.subTest(point=point):
                self.assertEqual(self.window_under(ABOUT_BOX_ORIGIN[0] + point[0],
                                                   ABOUT_BOX_ORIGIN[1] + point[1]), main)


class RefusedTranslucency(ApplicationTest):
    """A compositor is announced but the server offers no translucent visual:
    the main window is the X-shaped opaque window, whole and usable."""

    managers = ("stand-in",)
    x_arguments = ("-extension", "Composite")

    def test_the_main_window_stays_opaque_and_x_shaped(self):
        (window,) = self.search_windows("^KALIMBRA")
        self.assertEqual(window_depth(self, window), 24)
        if SHOTS:
            self.screenshot(os.path.join(SHOTS, "x11_refused_translucency_main_window.png"))
        self.assertEqual(self.pixel(ORIGIN[0] + 2, ORIGIN[1] + 2), ROOT_COLOUR)
        root = self.window_under(ORIGIN[0] - 50, ORIGIN[1] - 50)
        self.assertEqual(self.window_under(ORIGIN[0] + 2, ORIGIN[1] + 2), root)
        self.assertEqual(self.window_under(*self.screen_point(60, 60)), int(window))
        self.assertNotIn(self.pixel(*self.screen_point(316, 236)), ((0, 0, 0), ROOT_COLOUR))


class WindowManager(ApplicationTest):
    """Under openbox each window's title is exactly its own caption, and the
    question is a fixed-size dialog."""

    managers = ("openbox",)

    def titles(self, window):
        out = self.x.run("xprop", "-id", str(window), "_NET_WM_NAME", "WM_NAME")
        return (re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', out).group(1),
                re.search(r'WM_NAME\((?:STRING|COMPOUND_TEXT)\) = "(.*)"', out).group(1))

    def test_the_main_window_is_titled_with_the_application_title(self):
        (main,) = self.search_windows("")
        self.assertEqual(self.titles(main), (APP_TITLE, APP_TITLE))

    def test_the_question_is_titled_confirmation_and_cannot_be_resized(self):
        self.click(*COPY)
        question = self.modal_window("^Confirmation$")
        if SHOTS:
            time.sleep(0.3)
            self.screenshot(os.path.join(SHOTS, "x11_openbox_confirmation.png"))
        self.assertEqual(self.titles(question), ("Confirmation", "Confirmation"))
        actions = self.x.run("xprop", "-id", question, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertIn("_NET_WM_ACTION_MOVE", actions)
        for refused in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
            self.assertNotIn("_NET_WM_ACTION_" + refused, actions)
        # Motif functions: resize, move and close; neither minimise nor maximise
        hints = self.x.run("xprop", "-id", question, "_MOTIF_WM_HINTS")
        functions = int(re.search(r"= 0x\w+, (0x\w+)", hints).group(1), 16)
        self.assertEqual(functions & (0x08 | 0x10), 0)
        self.keys("Escape")

    def test_the_error_box_and_the_about_box_bear_their_own_captions(self):
        self.replace_field_text(*HEIGHT_FIELD, "1,5")
        self.click(*COMPUTE)
        error_box = self.modal_window(TITLE_PATTERN)
        self.assertEqual(self.titles(error_box), (APP_TITLE, APP_TITLE))
        self.keys("Return")
        self.wait_until_closed("^KALIMBRA")
        self.click(*ABOUT)
        about_box = self.modal_window("A propos")
        self.assertEqual(self.titles(about_box), (" A propos", " A propos"))


def rgba_pixels(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


class WindowIcons(ApplicationTest):
    """Every window offers the desktop its icon at each size the package
    installs in the icon theme, each the installed picture."""

    def icons(self, window):
        """The pictures of a window's _NET_WM_ICON: {size: [(r, g, b, a), ...]}."""
        out = self.x.run("xprop", "-id", str(window), "-len", "1000000", "-notype", "-f",
                         "_NET_WM_ICON", "32c", "_NET_WM_ICON")
        values = [int(v) for v in re.findall(r"\d+", out.partition("=")[2])]
        pictures, i = {}, 0
        while i + 2 <= len(values):
            width, height = values[i:i + 2]
            self.assertEqual(width, height)
            pictures[width] = [(v >> 16 & 255, v >> 8 & 255, v & 255, v >> 24)
                               for v in values[i + 2:i + 2 + width * height]]
            i += 2 + width * height
        return pictures

    def offered_sizes(self, window):
        """The sizes a window offers, once it offers them all."""
        sizes = self.wait_for(lambda: sorted(self.icons(window)) == sorted(PACKAGE_ICONS)
                              and sorted(self.icons(window)), timeout=5,
                              what="every icon size on window %s" % window)
        return sizes

    def test_the_main_window_offers_each_installed_icon(self):
        self.assertGreaterEqual(set(PACKAGE_ICONS), {16, 32, 256})
        (main,) = self.search_windows(TITLE_PATTERN)
        self.offered_sizes(main)
        for size, picture in sorted(self.icons(main).items()):
            with self.subTest(size=size):
                installed = rgba_pixels(PACKAGE_ICONS[size])
                self.assertEqual(len(picture), len(installed))
                # Two renderers of the same master differ only in the
                # antialiasing of a few edge pixels; a smaller picture blown up
                # differs on a band along every edge.
                differing = sum(max(abs(a - b) for a, b in zip(mine, theirs)) > 64
                                for mine, theirs in zip(picture, installed))
                self.assertLessEqual(differing, 0.01 * len(picture))

    def test_the_question_the_about_box_and_the_error_box_offer_every_size(self):
        self.click(*COPY)
        self.assertEqual(self.offered_sizes(self.modal_window("^Confirmation$")),
                         sorted(PACKAGE_ICONS))
        self.keys("Escape")
        self.wait_until_closed("^Confirmation$")
        self.click(*ABOUT)
        self.assertEqual(self.offered_sizes(self.modal_window("A propos")),
                         sorted(PACKAGE_ICONS))
        self.x.run("xdotool", "mousemove", str(ABOUT_BOX_ORIGIN[0] + ABOUT_BACKGROUND[0]),
                   str(ABOUT_BOX_ORIGIN[1] + ABOUT_BACKGROUND[1]), "click", "--delay", "0", "3")
        self.wait_until_closed("A propos")
        self.replace_field_text(*HEIGHT_FIELD, "1,5")
        self.click(*COMPUTE)
        self.assertEqual(self.offered_sizes(self.modal_window(TITLE_PATTERN)),
                         sorted(PACKAGE_ICONS))


class ClipboardAfterQuit(ApplicationTest):
    """The summary copied, then Quit: a clipboard manager that speaks the
    freedesktop convention takes it over as the program ends; without one
    the clipboard is empty once the program has gone."""

    def answer_yes(self):
        self.modal_window("^Confirmation$")
        self.x.run("xdotool", "mousemove", *map(str, SCREEN_CENTRE))
        self.keys("Return")

    def copy_then_quit(self):
        """The clipboard's text while the program ran, and its bytes once it ended."""
        self.click(*COPY)
        self.answer_yes()
        copied = self.wait_for_clipboard(lambda text: "Rapport" in text)
        self.click(*QUIT)
        self.answer_yes()
        self.app.process.wait(timeout=30)
        self.assertEqual(self.app.process.returncode, 0)
        after = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.x.env(),
                               capture_output=True, timeout=10)
        return copied, after.stdout

    def test_a_clipboard_manager_keeps_the_summary(self):
        self.x.start_manager("clipboard-manager")
        copied, after = self.copy_then_quit()
        self.assertEqual(after.decode("utf-8"), copied)
        with open(self.x.manager_log("clipboard-manager")) as log:
            handed_over = log.read().splitlines()
        self.assertIn("saved UTF8_STRING %d" % len(copied.encode("utf-8")), handed_over)
        self.assertEqual(handed_over[-1], "owns CLIPBOARD")
        # Qt heard the manager's answer, rather than giving up on it
        self.app.log.seek(0)
        self.assertNotIn("clipboard manager", self.app.log.read())

    def test_without_a_clipboard_manager_the_summary_goes_with_the_program(self):
        copied, after = self.copy_then_quit()
        first_line = "%s : %s\r\n" % (PATIENT_FIELDS[0]["label"], SAMPLE_PATIENT["name"])
        self.assertTrue(copied.startswith(first_line), copied)
        self.assertEqual(after, b"")


if __name__ == "__main__":
    unittest.main()
