# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The colours the design gives the main window's controls (the build's
design export), as 8-bit RGB, and when a pixel of the screen is one of them:
within a few levels on each channel, the rounding of a blend at an edge or of
Wine's drawing, where another colour of the design, or a pale one in place of
another, is tens of levels off."""

from harness.design import MAIN_DESIGN

TOLERANCE = 4


def rgb(name):
    """A colour written #rrggbb as (red, green, blue)."""
    return tuple(int(name[i:i + 2], 16) for i in (1, 3, 5))


def hex_name(colour):
    return "#%02x%02x%02x" % tuple(colour)


def design_colour(control, role, design=MAIN_DESIGN):
    """The colour the design gives a control for `role` (text, background,
    focusedBackground; a chart's title, bars, ...)."""
    return rgb(design["controls"][control]["colours"][role])


def near(colour, expected, tolerance=TOLERANCE):
    """Whether a pixel is the expected colour, each channel within `tolerance` levels."""
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


# The chart's bars and title.
IDEAL_WEIGHT_BAR = design_colour("Chart1", "idealWeightBar")
CURRENT_WEIGHT_BAR = design_colour("Chart1", "currentWeightBar")
CHART_TITLE = design_colour("Chart1", "title")
