# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The main window of kalimbra.exe under Wine, by the Linux suite's tests:
the sample computed at start-up, Compute, the error box, the desktop through
the rounded corners (the window region), and American regional settings; at
100 % and on a laptop's display scaled to 150 %. Its logo and its fields as
the Linux build draws them at the same scale, and at 150 % each command
picture hit by a click."""

import unittest

from e2e import test_main_window
from harness import figures
from harness.colours import design_colour
from harness.design import (ABOUT_BACKGROUND, FIELD_CONTROLS, HEIGHT_FIELD, MAIN_DESIGN,
                            SAMPLE_PATIENT, box, command_box, tabs_to)
from harness.pixels import ink_box
from harness.screenshot import Screenshot
from harness.windows import linux_reference
from harness.windows.program import AtOneAndAHalf, WindowsProgram

FIELD_KINDS = ("TextField", "WholeSpinField", "DecimalSpinField", "DateField", "PickList")


def is_text(colour):
    """A pixel of a field's black text, ClearType's coloured edges left out."""
    return max(colour) < 110


class StartUp(WindowsProgram, test_main_window.StartUp):
    def shown(self):
        """The main window as it is on the screen, the pointer away from it."""
        self.x.run("xdotool", "mousemove", "0", str(self.screen[1] - 1))
        return linux_reference.WindowOnScreen(Screenshot.of(self.x), self.window_origin(),
                                              MAIN_DESIGN, self.scale)

    def linux(self):
        return linux_reference.windows(self, self.scale, self.screen)["main window"]

    def test_the_logo_is_drawn_as_on_linux_and_uncut(self):
        drawn = self.shown()
        linux_reference.assert_same_logo(self, drawn, self.linux())
        # clear of its box's right edge, where the label cuts it
        right = drawn.logo_ink()[2]
        width = len(drawn.rows(drawn.logo_box())[0])
        self.assertLess(right, width - 2)

    def test_every_field_is_drawn_in_its_box_as_on_linux(self):
        drawn, linux = self.shown(), self.linux()
        fields = [name for name, control in MAIN_DESIGN["controls"].items()
                  if control["kind"] in FIELD_KINDS]
        self.assertEqual(sorted(fields), sorted(FIELD_CONTROLS.values()),
                         "FIELD_KINDS must name the kinds of the design's field controls")
        for name in fields:
            with self.subTest(name):
                # the border, pixel for pixel, within two pixels around the box
                colour_of_border = design_colour(name, "border")
                border = [{(x, y) for y, row in enumerate(window.rows(box(name), 2))
                           for x, colour in enumerate(row) if colour == colour_of_border}
                          for window in (drawn, linux)]
                self.assertTrue(border[0])
                self.assertEqual(border[0], border[1])
                # the text, within the rounding of the two rasterisers
                texts = [ink_box(window.rows(box(name)), is_text) for window in (drawn, linux)]
                self.assertIsNotNone(texts[0])
                for edge, side, reference in zip(("left", "top", "right", "bottom"), *texts):
                    self.assertLessEqual(abs(side - reference), 2, "the text's %s edge" % edge)


class AmericanSettings(WindowsProgram, test_main_window.AmericanSettings):
    pass


class StartUpAt150(AtOneAndAHalf, StartUp):
    def click_near_the_far_corner(self, picture):
        """Clicks a command picture two pixels of the design inside its
        bottom-right corner, which its box reaches once scaled."""
        left, top, width, height = command_box(picture)
        self.click(left + width - 3, top + height - 3)

    def test_each_command_picture_is_hit_by_a_click(self):
        self.replace_field_text(*HEIGHT_FIELD, "180")
        self.click_near_the_far_corner("Calculer")
        ideal = figures.results(180, SAMPLE_PATIENT["weight"].replace(",", "."),
                                SAMPLE_PATIENT["sex"], ",")["ideal_weight"]
        self.assertEqual(self.read_field(tabs_to(FIELD_CONTROLS["ideal_weight"])), ideal)
        for picture in ("Copier", "Imprimer", "Quitter"):
            with self.subTest(picture):
                self.click_near_the_far_corner(picture)
                self.modal_window("^Confirmation$")
                self.keys("n")
                self.wait_until_closed("^Confirmation$")
        self.click_near_the_far_corner("A propos")
        self.modal_window("A propos")
        left, top = self.box_origin()
        self.click_screen(left + int(ABOUT_BACKGROUND[0] * self.scale),
                          top + int(ABOUT_BACKGROUND[1] * self.scale), 3)
        self.wait_until_closed("A propos")
        self.click_near_the_far_corner("Nouveau")
        name = box(FIELD_CONTROLS["name"])
        self.wait_for(lambda: ink_box(self.shown().rows(name), is_text) is None,
                      what="the name field emptied")
        self.assertIsNone(self.app.process.poll())


if __name__ == "__main__":
    unittest.main()
