// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/spin_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalimbra {

namespace {

// What the weight field drops before reading: the currency symbol, the blanks
// (the French thousands separator is a narrow no-break space) and the
// thousands separator, unless it is the decimal separator itself.
QString withoutDecorations(const QString& text, const RegionalSettings& settings) {
    QString bare = text;
    // The symbol goes first and whole: a blank inside it still matches, and a dot in one such as
    // "kr." doesn't reach the parser.
    if (!settings.currencySymbol.isEmpty()) {
        bare.remove(settings.currencySymbol);
    }
    for (const char16_t blank : {u' ', u'\u00A0', u'\u202F'}) {
        bare.remove(QChar(blank));
    }
    // Were both separators '.', removing it would turn "1.5" into 15.
    if (!settings.thousandsSeparator.isEmpty() &&
        settings.thousandsSeparator != QString(settings.decimalSeparator)) {
        bare.remove(settings.thousandsSeparator);
    }
    return bare;
}

std::optional<Extended> parseDecimal(const QString& text, QChar separator) {
    return tryParseDecimalNumber(text.toStdString(), separator.unicode());
}

}  // namespace

// The value passes through a 32-bit integer, so the result has no fraction.
std::optional<Extended> readWholeFieldValue(const QString& text) {
    const std::optional<std::int32_t> value = tryParseWholeNumber(text.toStdString());
    if (!value) {
        return std::nullopt;
    }
    return static_cast<Extended>(*value);
}

// With ',' as decimal separator, "(1 234,5)" is stripped to "(1234,5)", parsed as 1234.5 and
// returned as -1234.5.
std::optional<Extended> readDecimalFieldValue(const QString& text,
                                              const RegionalSettings& settings) {
    const QString bare = withoutDecorations(text, settings);
    // The size test keeps front() and back() off an empty text; "()" hands an empty inner text to
    // the parser.
    const bool parenthesised =
        bare.size() >= 2 && bare.front() == QLatin1Char('(') && bare.back() == QLatin1Char(')');
    if (!parenthesised) {
        return parseDecimal(bare, settings.decimalSeparator);
    }
    const QString inner = bare.mid(1, bare.size() - 2);
    // Parentheses already stand for the minus, so a sign inside them, as in "(-5)", makes the text
    // unreadable rather than negating twice.
    if (inner.startsWith(QLatin1Char('+')) || inner.startsWith(QLatin1Char('-'))) {
        return std::nullopt;
    }
    const std::optional<Extended> value = parseDecimal(inner, settings.decimalSeparator);
    if (!value) {
        return std::nullopt;
    }
    return -*value;
}

QString writeWholeFieldValue(Extended value) {
    constexpr Extended kLowest = std::numeric_limits<qint64>::min();
    constexpr Extended kHighest = std::numeric_limits<qint64>::max();
    // Rounding comes before the cast, which alone would cut the fraction off: 172.6 gives 173.
    // Halves go away from zero, so 2.5 gives 3.
    return QString::number(static_cast<qint64>(std::clamp(std::round(value), kLowest, kHighest)));
}

// Uses the decimal separator that readDecimalFieldValue parses with; reading a written value back
// needs the same settings.
QString writeDecimalFieldValue(Extended value, const RegionalSettings& settings) {
    return QString::fromStdString(
        GeneralNumberText(value, settings.decimalSeparatorCode(), kDecimalFieldPrecision));
}

}  // namespace kalimbra
