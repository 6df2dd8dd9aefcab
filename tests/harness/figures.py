# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The figures a consultation should show, worked out here from the formula and
not from the application: the ideal weight, the difference and the ratio as
general 15-digit texts, the summary (a line for each field of the design),
and a value cut to its box on the printed sheet.

The quotients are rounded from their exact rational values; the patients of
the tests are chosen away from rounding ties, where the 80-bit steps of the
application could round otherwise.
"""

from decimal import ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

from harness.design import (COMPUTED_FIELDS, FIELD_CONTROLS, FIELD_NAMES, MAIN_DESIGN,
                            PATIENT_FIELDS)

MALE, FEMALE = "Masculin", "Féminin"
# The results Compute works out: what it writes but the two measurements.
RESULT_FIELDS = tuple(name for name in COMPUTED_FIELDS if name not in ("height", "weight"))


def general_number_text(value, separator):
    """The general format with 15 significant digits."""
    value = Fraction(value)
    if value == 0:
        return "0"
    with localcontext() as context:
        context.prec = 60
        exact = Decimal(value.numerator) / Decimal(value.denominator)
        context.prec = 15
        context.rounding = ROUND_HALF_UP
        rounded = +exact
    sign, digits, exponent = rounded.normalize().as_tuple()
    digits = "".join(map(str, digits))
    point = len(digits) + exponent  # value = 0.digits x 10^point
    if -3 <= point <= 15:
        if point > 0:
            whole, rest = digits[:point].ljust(point, "0"), digits[point:]
            text = whole + (separator + rest if rest else "")
        else:
            text = "0" + separator + "0" * -point + digits
    else:
        mantissa = digits[0] + (separator + digits[1:] if len(digits) > 1 else "")
        text = mantissa + "E" + str(point - 1)
    return ("-" if sign else "") + text


def double(value):
    """A number as the application stores it."""
    return Fraction(float(value))


def results(height_cm, weight, sex, separator):
    """The result fields' texts as they show them, by the suites' names."""
    divisor = Fraction(4) if sex == MALE else Fraction(5, 2)
    ideal = (height_cm - 100) - Fraction(height_cm - 150) / divisor
    ideal_text = general_number_text(ideal, separator)
    current, ideal = double(Fraction(weight)), double(ideal)
    worked_out = {"ideal_weight": ideal_text,
                  "difference": general_number_text(current - ideal, separator),
                  "ratio": general_number_text(current / ideal, separator)}
    if tuple(worked_out) != RESULT_FIELDS:
        raise KeyError("the results worked out here must be the design's, in its order: %s;"
                       " work out each here from the formula" % ", ".join(RESULT_FIELDS))
    return worked_out


def results_notice(texts):
    """What screen readers are told after Compute and New: each result
    field's name and text, "vide" for an empty one."""
    return " ; ".join("%s : %s" % (MAIN_DESIGN["controls"][FIELD_CONTROLS[name]]["accessibleName"],
                                   texts[name] or "vide") for name in RESULT_FIELDS)


def summary(texts):
    """The summary of the fields' texts, given by the suites' names of the
    fields: a line per field of the design, in its order, with its label and
    unit, the lines ending in CR LF."""
    missing = [name for name in FIELD_NAMES if name not in texts]
    unknown = [name for name in texts if name not in FIELD_NAMES]
    if missing or unknown:
        raise KeyError("the texts of the summary must be the design's fields: give %s, drop %s"
                       % (", ".join(missing) or "nothing more", ", ".join(unknown) or "nothing"))
    return "\r\n".join("%s : %s%s" % (field["label"], texts[name],
                                       " " + field["unit"] if field["unit"] else "")
                        for name, field in zip(FIELD_NAMES, PATIENT_FIELDS))


# Advance widths of Arial bold (the value boxes' font, 16 px), in 1/1000 em.
_ARIAL_BOLD_WIDTHS = {**{digit: 556 for digit in "0123456789"}, ",": 278, ".": 278, "-": 333}
_VALUE_FONT_PX = 16


def _width_px(text):
    return sum(_ARIAL_BOLD_WIDTHS[c] for c in text) * _VALUE_FONT_PX / 1000 + 1


def fitted_number(text, box_px):
    """A number text as its value box prints it: the words (ending after a
    hyphen) that fit, or the leading part of a first word that is too wide."""
    words, word = [], ""
    for c in text:
        word += c
        if c == "-":
            words.append(word)
            word = ""
    words += [word] if word else []
    if _width_px(words[0]) > box_px:
        cut = words[0]
        while _width_px(cut) >= box_px:
            cut = cut[:-1]
        return cut
    line = ""
    for word in words:
        if _width_px(line + word) > box_px:
            break
        line += word
    return line


def mark_text(value, separator):
    """A chart bar's value box ("#,##0.##") for values below a thousand."""
    text = "%.2f" % Fraction(value)
    return text.rstrip("0").rstrip(".").replace(".", separator)
