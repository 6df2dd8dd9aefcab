# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The designs the build exports (app/design_export.cpp), which the suites take
every coordinate, colour, command and field from: the main window's and the
about box's controls and shapes, the patient's fields in their order and the
sample patient, the printed sheet's elements, and where the windows lie on
the suites' screen; and the version the build hands the suites.
"""

import glob
import json
import math
import os
import re

from harness.x_server import SCREEN


def _design_file():
    """The designs the build writes: KALIMBRA_DESIGN, else the newest of the
    build folders', which all hold the same designs."""
    if os.environ.get("KALIMBRA_DESIGN"):
        return os.environ["KALIMBRA_DESIGN"]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    built = glob.glob(os.path.join(root, "build", "*", "design.json"))
    if not built:
        raise RuntimeError("no design.json: build the project first, or set KALIMBRA_DESIGN")
    return max(built, key=os.path.getmtime)


with open(_design_file(), encoding="utf-8") as _file:
    DESIGN = json.load(_file)
MAIN_DESIGN, ABOUT_DESIGN = DESIGN["mainWindow"], DESIGN["aboutBox"]
SHEET_DESIGN = DESIGN["sheet"]
# The patient's fields in their order, the summary's: each with its name, the
# summary's label and unit, whether Compute writes it, its control in the main
# window and its box on the sheet.
PATIENT_FIELDS = DESIGN["patient"]["fields"]


def field_name(design_name):
    """The suites' name of a field: the design's in snake case (FirstName is first_name)."""
    return re.sub(r"(?<!^)(?=[A-Z])", "_", design_name).lower()


# The suites' names of the patient's fields, in their order, and the control
# that shows each.
FIELD_NAMES = tuple(field_name(field["name"]) for field in PATIENT_FIELDS)
FIELD_CONTROLS = {field_name(field["name"]): field["control"] for field in PATIENT_FIELDS}
# The fields that Compute writes, in their order.
COMPUTED_FIELDS = tuple(field_name(field["name"]) for field in PATIENT_FIELDS
                        if field["computed"])
# The sample patient the main window starts with under French settings, by
# the suites' names: every field but the exam date, which is today's.
SAMPLE_PATIENT = {field_name(name): text for name, text in DESIGN["patient"]["sample"].items()}


def box(name, design=MAIN_DESIGN):
    """A control's box (left, top, width, height) in its window's client coordinates."""
    return tuple(design["controls"][name]["box"])


def centre(name, design=MAIN_DESIGN):
    left, top, width, height = box(name, design)
    return left + width // 2, top + height // 2


def command_box(accessible_name):
    """The box of the command picture a screen reader names so."""
    for control in MAIN_DESIGN["controls"].values():
        if control["kind"] == "PictureButton" and control.get("accessibleName") == accessible_name:
            return tuple(control["box"])
    raise KeyError(accessible_name)


def command(accessible_name):
    left, top, width, height = command_box(accessible_name)
    return left + width // 2, top + height // 2


def tabs_to(name):
    """Tab presses from the chart, where the focus starts, to a control."""
    return MAIN_DESIGN["tabOrder"].index(name)


SCREEN_CENTRE = (SCREEN[0] // 2, SCREEN[1] // 2)
WINDOW = tuple(MAIN_DESIGN["size"])


def centred(size):
    """Where a frameless window of that size lies centred on the screen, with
    no window manager: its top-left corner."""
    return (SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2


def device(value, scale):
    """A length or position in pixels of the design on a display at that
    scale, rounded as Qt rounds it."""
    return int(value * scale + 0.5)


def qt_centred(size, screen, scale):
    """Where Qt centres a window of `size` pixels of the design on a screen of
    `screen` device pixels at that scale: its top-left corner, in device
    pixels. Qt centres in pixels of the design (QRect::moveCenter on the
    screen's rounded size), then scales; at scale 1 this is centred()."""
    return tuple(device((round(whole / scale) - 1) // 2 - (part - 1) // 2, scale)
                 for whole, part in zip(screen, size))


ORIGIN = centred(WINDOW)
# The project's version, which the build hands to every suite.
VERSION = os.environ.get("KALIMBRA_VERSION", "")
APP_TITLE = DESIGN["title"]
# Matches exactly the main window's title, which the error box bears too.
TITLE_PATTERN = "^" + re.escape(APP_TITLE) + "$"
# The main window's controls, in its client coordinates.
NEW, COMPUTE, COPY, PRINT, ABOUT, QUIT = map(
    command, ("Nouveau", "Calculer", "Copier", "Imprimer", "A propos", "Quitter"))
NAME_FIELD, SEX_FIELD, HEIGHT_FIELD, WEIGHT_FIELD = (
    centre(FIELD_CONTROLS[field]) for field in ("name", "sex", "height", "weight"))


class Shape:
    """A window's rounded shape: (left, top) to (right, bottom), right and bottom
    excluded, corners of radius `radius`, in the window's client coordinates."""

    def __init__(self, size, left, top, radius):
        self.size = size
        self.left, self.top, self.right, self.bottom = left, top, size[0], size[1]
        self.radius = radius

    def distance_inside(self, x, y):
        """How far the centre of pixel (x, y) lies inside the outline (negative: outside)."""
        px, py = x + 0.5, y + 0.5
        r = self.radius
        cx = min(max(px, self.left + r), self.right - r)
        cy = min(max(py, self.top + r), self.bottom - r)
        if (cx, cy) != (px, py):
            return r - math.hypot(px - cx, py - cy)
        return min(px - self.left, self.right - px, py - self.top, self.bottom - py)

    def drawn_box(self):
        """Where the outermost drawn pixels lie: (left, top, width, height)."""
        return (self.left, self.top, self.right - self.left, self.bottom - self.top)


MAIN_WINDOW = Shape(WINDOW, 0, 0, MAIN_DESIGN["cornerEllipse"] / 2)
ABOUT_BOX = Shape(tuple(ABOUT_DESIGN["size"]), *ABOUT_DESIGN["shapeOrigin"],
                  ABOUT_DESIGN["cornerEllipse"] / 2)
ABOUT_BOX_ORIGIN = centred(ABOUT_BOX.size)
# A point of the about box's bare background, in its client coordinates.
ABOUT_BACKGROUND = (20, 60)
# The about box's fading line, in its client coordinates: it changes from one
# moment to the next.
FADING_LINE = box("TextFader1", ABOUT_DESIGN)


def sheet_box(name):
    """An element's box on the printed sheet (left, top, width, height), in
    millimetres from the page's top-left corner."""
    return tuple(SHEET_DESIGN["elements"][name]["box"])


# Each field's value box on the printed sheet, by the suites' names.
SHEET_VALUE_BOXES = {field_name(field["name"]): sheet_box(field["sheetBox"])
                     for field in PATIENT_FIELDS}
# The sheet's captions and other fixed texts: (text, box, centred), top to bottom.
SHEET_TEXTS = sorted(((element["text"], tuple(element["box"]), element["centred"])
                      for element in SHEET_DESIGN["elements"].values()
                      if element["kind"] == "Label"), key=lambda text: text[1][1])
SHEET_CHART = next(tuple(element["box"]) for element in SHEET_DESIGN["elements"].values()
                   if element["kind"] == "Chart")
SHEET_REMARKS = next(tuple(element["box"]) for element in SHEET_DESIGN["elements"].values()
                     if element["kind"] == "RichText")


def sheet_pixels(millimetres):
    """A length on the sheet as whole pixels at 96 dpi, as its text fitting
    measures a box."""
    return int(millimetres * 96 / 25.4 + 0.5)
