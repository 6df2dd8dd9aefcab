# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The desktop of a clinic's Windows PC, for a Windows program of a test's
prefix on the test's X server: text smoothed with ClearType, Windows'
default; the display scaled as its settings say (a laptop's are often at
125 or 150 %); a taskbar strip along the bottom of the screen, 40 pixels
high at 100 % as Windows 10 has it, which the work area leaves out.

Openbox keeps the strip as a margin of the screen: it takes it out of the work
area that it publishes (the root window's _NET_WORKAREA), which is the work
area that Wine's X11 driver gives Windows programs (SPI_GETWORKAREA, and
Qt's available geometry of the screen). Nothing is drawn there: the desktop's
colour shows.
"""

import os
import re

TASKBAR_HEIGHT = 40
_OPENBOX_CONFIGURATION = "/etc/xdg/openbox/rc.xml"
# ClearType with Windows' default contrast, on a screen of RGB stripes.
_CLEARTYPE = {"FontSmoothing": '"2"', "FontSmoothingType": "dword:00000002",
              "FontSmoothingGamma": "dword:00000578", "FontSmoothingOrientation": "dword:00000001"}


def settings(scale_percent=100):
    """The desktop's settings in the prefix's registry, in .reg syntax
    (wine_prefix.PrivatePrefix.set_qt_environment): ClearType, and the
    scaling as the display's dots per inch (144 at 150 %)."""
    return dict(_CLEARTYPE, LogPixels="dword:%08x" % (96 * scale_percent // 100))


def taskbar_height(scale_percent):
    """The strip's height on the screen, in pixels, at a display scaling."""
    return TASKBAR_HEIGHT * scale_percent // 100


def work_area(screen, scale_percent=100):
    """(left, top, right, bottom) of the work area of a screen (width, height)."""
    return 0, 0, screen[0], screen[1] - taskbar_height(scale_percent)


def start_window_manager(x, scale_percent=100, taskbar=True):
    """Starts openbox on the X server, as the suites run it, with the taskbar's
    strip at a display scaling, or none for a test that sets the work area
    itself."""
    height = taskbar_height(scale_percent) if taskbar else 0
    with open(_OPENBOX_CONFIGURATION, encoding="utf-8") as system:
        configuration, margins = re.subn(r"(<margins>.*?<bottom>)\d+(</bottom>)",
                                         r"\g<1>%d\g<2>" % height, system.read(), flags=re.S)
    if margins != 1:
        raise RuntimeError("no bottom margin in " + _OPENBOX_CONFIGURATION)
    path = os.path.join(x.runtime, "openbox-rc.xml")
    with open(path, "w", encoding="utf-8") as own:
        own.write(configuration)
    x.start_manager("openbox", arguments=("--config-file", path))
