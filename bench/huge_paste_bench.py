#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Huge pastes into the main window: the time until the window answers again
and the peak resident memory.

Each case runs the real application on its own X server, with a private print
queue (tests/harness/print_queue). The text is served on the clipboard by xclip;
the field is clicked and its text selected, then Ctrl+V is sent. The window
has answered once the left part of the field, away from the caret, shows the
pasted text on the screen; the next keystroke (Ctrl+A, which highlights the
text) is timed the same way. The screen is read with XGetImage, a millisecond
a look. Memory is the process's VmHWM before and after.

  1,000,000 characters into Nom;
  3,000,000 hyphens into Nom, then Print: from the Enter on the question
      (left 3 s to settle first) to the job captured by the queue's backend;
  1,000,000 digits into Taille, then Calculer: from the click to the error
      box's window on the screen, with its size.

  bench/huge_paste_bench.py build/release/app/kalimbra

Goals: under 1 s from the paste to the window answering, and a growth of the
peak memory of at most 10 times the pasted text's size in UTF-8.
"""

import argparse
import ctypes
import ctypes.util
import hashlib
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness import application  # noqa: E402
from harness.application import Application  # noqa: E402
from harness.design import (COMPUTE, HEIGHT_FIELD, NAME_FIELD, ORIGIN, PRINT,  # noqa: E402
                            SCREEN_CENTRE, TITLE_PATTERN)
from harness.print_queue import PrintQueue  # noqa: E402
from harness.x_server import XServer, poll  # noqa: E402

TIMEOUT = 120
QUESTION_SETTLE = 3
MB = 1024 * 1024
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class Screen:
    """Regions of the X server's root window, read with libX11."""

    def __init__(self, display):
        self.xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_ulong, ctypes.c_int]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.xlib.XOpenDisplay(display.encode())
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def digest(self, x, y, width, height):
        image = self.xlib.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES,
                                    Z_PIXMAP)
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        return hashlib.sha1(data).digest()

    def close(self):
        self.xlib.XCloseDisplay(self.display)


def memory_mb(pid):
    status = open("/proc/%d/status" % pid).read()
    return int(re.search(r"VmHWM:\s+(\d+)", status).group(1)) / 1024


class Case:
    def __init__(self, x, app, queue):
        self.x, self.app, self.queue = x, app, queue
        self.screen = Screen(x.display)

    def xdotool(self, *arguments):
        self.x.run("xdotool", *arguments)

    def click(self, point):
        self.xdotool("mousemove", str(ORIGIN[0] + point[0]), str(ORIGIN[1] + point[1]),
                     "click", "--delay", "0", "1")

    def field_look(self, field):
        """The field's left 40 pixels: the caret stays at the end of the text."""
        return self.screen.digest(ORIGIN[0] + 154, ORIGIN[1] + field[1] - 8, 40, 16)

    def answered_after(self, field, *keys):
        """Seconds from sending the keys until the field looks different."""
        before = self.field_look(field)
        start = time.monotonic()
        self.xdotool("key", "--delay", "0", *keys)
        if not poll(lambda: self.field_look(field) != before, TIMEOUT, interval=0.001):
            raise RuntimeError("the window did not answer %s" % " ".join(keys))
        return time.monotonic() - start

    def paste(self, field, text):
        """The figures of pasting `text` over the field's whole text."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                       env=self.x.env(), check=True)
        self.click(field)
        self.xdotool("key", "--delay", "0", "ctrl+a")
        time.sleep(0.3)
        memory_before = memory_mb(self.app.process.pid)
        to_paint = self.answered_after(field, "ctrl+v")
        next_key = self.answered_after(field, "ctrl+a")
        self.xdotool("key", "--delay", "0", "End")
        memory_after = memory_mb(self.app.process.pid)
        return {"paste to the window answering, s": to_paint,
                "next keystroke answered, s": next_key,
                "peak memory before, MB": memory_before,
                "peak memory after the paste, MB": memory_after,
                "growth / pasted text in UTF-8": (memory_after - memory_before) * MB / len(text)}

    def new_windows(self, pattern, known):
        return [w for w in self.app.windows(pattern) if w not in known]

    def print_sheet(self):
        jobs = len(self.queue.jobs())
        known = set(self.app.windows(TITLE_PATTERN))
        self.click(PRINT)
        if not poll(lambda: self.app.windows("^Confirmation$"), TIMEOUT, interval=0.005):
            raise RuntimeError("no print question")
        self.xdotool("mousemove", *map(str, SCREEN_CENTRE))
        # A window that lays out a huge text is still busy behind the question.
        time.sleep(QUESTION_SETTLE)
        start = time.monotonic()
        self.xdotool("key", "--delay", "0", "Return")
        ended = poll(lambda: len(self.queue.jobs()) > jobs or
                     self.new_windows(TITLE_PATTERN, known), TIMEOUT, interval=0.005)
        if not ended or len(self.queue.jobs()) <= jobs:
            raise RuntimeError("the sheet was not printed")
        return {"Enter on the question to the job captured, s": time.monotonic() - start,
                "peak memory after the print, MB": memory_mb(self.app.process.pid)}

    def compute(self):
        known = set(self.app.windows(TITLE_PATTERN))
        start = time.monotonic()
        self.click(COMPUTE)
        box = poll(lambda: self.new_windows(TITLE_PATTERN, known), TIMEOUT, interval=0.005)
        if not box:
            raise RuntimeError("no error box")
        seconds = time.monotonic() - start
        width, height = self.x.window_geometry(box[0])[2:]
        return {"Calculer to the error box, s": seconds,
                "error box, px": "%d x %d" % (width, height),
                "peak memory after the box, MB": memory_mb(self.app.process.pid)}


def name_million(case):
    return case.paste(NAME_FIELD, "a" * 1_000_000)


def hyphens_then_print(case):
    figures = case.paste(NAME_FIELD, "-" * 3_000_000)
    figures.update(case.print_sheet())
    return figures


def height_then_compute(case):
    figures = case.paste(HEIGHT_FIELD, "7" * 1_000_000)
    figures.update(case.compute())
    return figures


CASES = [("1,000,000 characters into Nom", name_million),
         ("3,000,000 hyphens into Nom, then Print", hyphens_then_print),
         ("1,000,000 digits into Taille, then Calculer", height_then_compute)]


def run(measure):
    with PrintQueue("default") as queue:
        x = XServer()
        try:
            app = Application(x, extra_env=queue.client_env())
            try:
                app.wait_until_started()
                case = Case(x, app, queue)
                try:
                    return measure(case)
                finally:
                    case.screen.close()
            finally:
                app.stop()
        finally:
            x.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application")
    args = parser.parse_args()
    application.BINARY = os.path.abspath(args.application)
    slowest, largest = 0, 0
    for title, measure in CASES:
        print(title)
        figures = run(measure)
        for name, value in figures.items():
            shown = value if isinstance(value, str) else "%.3f" % value
            print("  %-46s %12s" % (name, shown))
        slowest = max(slowest, figures["paste to the window answering, s"])
        largest = max(largest, figures["growth / pasted text in UTF-8"])
    print("%-48s %12.3f" % ("slowest paste to the window answering, s", slowest))
    print("%-48s %12.3f" % ("largest memory growth / pasted text", largest))
    print("goals: under 1 s to the window answering; at most 10 times the text in memory")


if __name__ == "__main__":
    main()
