# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""The figures a consultation should show, worked out here from the formula and
not from the application: the ideal weight, the difference and the ratio as
general 15-digit texts, the ten-line summary, and a value cut to its box on
the printed sheet.

The quotients are rounded from their exact rational values; the patients of
the tests are chosen away from rounding ties, where the 80-bit steps of the
application could round otherwise.
"""

from decimal import ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

MALE, FEMALE = "Masculin", "Féminin"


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
    """(ideal weight, difference, ratio) as the result fields show them."""
    divisor = Fraction(4) if sex == MALE else Fraction(5, 2)
    ideal = (height_cm - 100) - Fraction(height_cm - 150) / divisor
    ideal_text = general_number_text(ideal, separator)
    current, ideal = double(Fraction(weight)), double(ideal)
    return (ideal_text, general_number_text(current - ideal, separator),
            general_number_text(current / ideal, separator))


SUMMARY_LABELS = ("Nom : ", "Prénom : ", "Date de naissance : ", "Date de l' examen : ",
                  "Sexe : ", "Taille : ", "Poids actuel : ", "Poids idéal : ",
                  "Poids différentiel : ", "Rapport : ")
SUMMARY_UNITS = ("", "", "", "", "", " cm", " kg", " kg", " kg", "")


def summary(texts):
    """The ten-line summary of the ten field texts, in the summary's order."""
    return "\r\n".join(label + text + unit
                       for label, text, unit in zip(SUMMARY_LABELS, texts, SUMMARY_UNITS))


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
