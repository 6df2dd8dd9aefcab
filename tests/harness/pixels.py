# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""Reading rows of pixels of the screen (a Screenshot's region): the ink in a
field, the width of a picture's edges.

Coordinates are screen pixels unless a function says otherwise.
"""

from harness.colours import near


def inside(box, margin=2):
    """A box (left, top, width, height) without `margin` pixels on every side:
    a field's inside, within its border."""
    left, top, width, height = box
    return left + margin, top + margin, width - 2 * margin, height - 2 * margin


def most_common(rows):
    """The colour most of the pixels have."""
    colours = [colour for row in rows for colour in row]
    return max(set(colours), key=colours.count)


def ink_columns(rows, background):
    """How many columns hold a pixel that is not the background colour of the
    design (colours.near): the columns a text covers (a caret covers one),
    all of them where another colour fills the box."""
    return sum(1 for column in zip(*rows)
               if not all(near(colour, background) for colour in column))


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


def ink_box(rows, is_ink):
    """(left, top, right, bottom, amount) of the pixels of `rows` for which
    is_ink(colour) holds: right and bottom included, amount their number;
    None when there is none."""
    found = [(x, y) for y, row in enumerate(rows) for x, colour in enumerate(row)
             if is_ink(colour)]
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return min(xs), min(ys), max(xs), max(ys), len(found)
