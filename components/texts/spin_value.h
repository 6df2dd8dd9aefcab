// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Reading and writing the values of the number fields. Pure functions on
// texts, so the rules are tested without a window.
#pragma once

#include <QString>
#include <optional>

#include "assessment/number_text.h"
#include "components/texts/regional_settings.h"

namespace kalimbra {

// Significant digits of a written-back weight.
inline constexpr int kDecimalFieldPrecision = 9;

// The height field's text as a whole number; nothing when it is not one.
std::optional<Extended> readWholeFieldValue(const QString& text);

// The weight field's text as a number, once the currency symbol, blanks and
// thousands separators are dropped; a value in parentheses is negative.
std::optional<Extended> readDecimalFieldValue(const QString& text,
                                              const RegionalSettings& settings);

// The height written back: a plain whole number, the value rounded to the
// nearest whole (the field only writes values within its range).
QString writeWholeFieldValue(Extended value);

// The weight written back: the general format with at most 9 significant
// digits and the regional decimal separator.
QString writeDecimalFieldValue(Extended value, const RegionalSettings& settings);

}  // namespace kalimbra
