# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Reading the screen of a test X server: whole screenshots as raw pixels, the
ink in a field, the width of a picture's edges.

Coordinates are screen pixels unless a function says otherwise.
"""

import subprocess

from kalimbra_e2e import SCREEN


class Screenshot:
    """The whole screen at one moment, as 8-bit RGB."""

    def __init__(self, x):
        self.width, self.height = SCREEN
        self.data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                   env=x.env(), capture_output=True, check=True).stdout

    def pixel(self, sx, sy):
        i = (sy * self.width + sx) * 3
        return tuple(self.data[i:i + 3])

    def region(self, left, top, width, height):
        """Rows of pixels of a rectangle."""
        return [[self.pixel(left + dx, top + dy) for dx in range(width)] for dy in range(height)]


def ink_columns(rows, background, at_least=150):
    """How many columns hold a pixel far from the background: the columns a
    text covers (a caret covers one)."""
    def far(colour):
        return sum(abs(a - b) for a, b in zip(colour, background)) >= at_least
    return sum(1 for column in zip(*rows) if any(far(colour) for colour in column))


def scaled_up(rows, factor):
    """Each pixel repeated `factor` times in both directions: the sharpest a
    picture rendered at 1x can look when it is blown up."""
    return [[colour for colour in row for _ in range(factor)] for row in rows
            for _ in range(factor)]


def edge_width(rows, min_step=60):
    """The mean width, in pixels, of the edges the rows cross.

    Per row: the steepest step between two neighbours, widened by the steps
    next to it that go the same way and are at least a tenth as steep, or are
    flat (a picture blown up by repeating its pixels has flat steps); the
    width is the number of pixels of that stretch strictly between its two
    ends' levels, with a 15 % margin at either end. A slow shading before or
    after the edge does not count. Rows whose steepest step is below
    `min_step` (summed over red, green and blue) are left out; None when no
    row is left.
    """
    widths = []
    for row in rows:
        levels = [sum(colour) for colour in row]
        steps = [b - a for a, b in zip(levels, levels[1:])]
        if not steps:
            continue
        k = max(range(len(steps)), key=lambda i: abs(steps[i]))
        steepest = steps[k]
        if abs(steepest) < min_step:
            continue

        def joins(step):
            return step == 0 or (step * steepest > 0 and abs(step) >= abs(steepest) / 10)
        first, last = k, k + 1
        while first > 0 and joins(steps[first - 1]):
            first -= 1
        while last < len(steps) and joins(steps[last]):
            last += 1
        low, high = sorted((levels[first], levels[last]))
        margin = 0.15 * (high - low)
        widths.append(sum(1 for v in levels[first:last + 1] if low + margin < v < high - margin))
    return sum(widths) / len(widths) if widths else None
