// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/mark_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace kalimbra {
namespace {

// Turns a double into grouped decimal text by working on its digits as characters, not by binary
// arithmetic. The value's magnitude is written out in scientific form, split into digits and a
// point position, rounded by carrying through the characters, then cut into integer and fraction.
// Sign and separators are added last, once it is known whether anything but zero is left.
constexpr int kSignificantDigits = 15;

// The digits of |value| to 15 significant digits and the count of them that
// stand before the decimal point (zero or negative below 1).
struct DecimalDigits {
    std::string digits;
    int pointPosition;
};

DecimalDigits decimalDigits(double magnitude) {
    // A finite magnitude takes at most 21 characters here: 15 digits, the point, "e", a sign and
    // three exponent digits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    // The exponent counts from the first digit, hence the 1: 1234.5 is written 1.2345…e+03, so
    // four digits stand before the point.
    return {digits, std::stoi(text.substr(e + 1)) + 1};
}

// Rounds the digits half away from zero to `maxDecimals` decimals, keeping at
// least one integer digit. Returns the integer and fraction digits.
std::pair<std::string, std::string> roundedParts(DecimalDigits d, int maxDecimals) {
    // 0.05 arrives as "5000…" with point position -1; two zeros in front make it "0050…" with
    // position 1.
    if (d.pointPosition < 1) {
        d.digits.insert(0, static_cast<std::size_t>(1 - d.pointPosition), '0');
        d.pointPosition = 1;
    }
    const std::size_t kept = static_cast<std::size_t>(d.pointPosition + maxDecimals);
    if (d.digits.size() < kept) {
        d.digits.append(kept - d.digits.size(), '0');
    } else if (d.digits.size() > kept) {
        const bool roundUp = d.digits[kept] >= '5';
        d.digits.resize(kept);
        // The carry runs leftwards over nines. 999.995 keeps "99999", which becomes "00000", then
        // "100000" with the point one place further right: 1000.
        for (std::size_t i = kept; roundUp && i-- > 0;) {
            if (d.digits[i] != '9') {
                ++d.digits[i];
                break;
            }
            d.digits[i] = '0';
            if (i == 0) {
                d.digits.insert(0, 1, '1');
                ++d.pointPosition;
            }
        }
    }
    std::string integer = d.digits.substr(0, static_cast<std::size_t>(d.pointPosition));
    std::string fraction = d.digits.substr(static_cast<std::size_t>(d.pointPosition));
    // An integer part of nothing but zeros keeps its last one; find_first_not_of then gives npos,
    // and the minimum caps the erasure.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return {integer, fraction};
}

QString grouped(const std::string& integer, const QString& thousandsSeparator) {
    QString text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: for 1234567, before
        // the 2 and the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            text += thousandsSeparator;
        }
        text += QChar::fromLatin1(integer[i]);
    }
    return text;
}

}  // namespace

QString groupedNumberText(double value, int maxDecimals, const QString& decimalSeparator,
                          const QString& thousandsSeparator) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    const auto [integer, fraction] =
        roundedParts(decimalDigits(std::fabs(value)), std::clamp(maxDecimals, 0, 20));
    // Tested before the sign is written, so -0.004 at two decimals gives "0" and not "-0".
    if (integer == "0" && fraction.empty()) {
        return QStringLiteral("0");
    }
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += grouped(integer, thousandsSeparator);
    if (!fraction.empty()) {
        text += decimalSeparator + QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    }
    return text;
}

QString markText(double value, const QString& decimalSeparator, const QString& thousandsSeparator) {
    return groupedNumberText(value, 2, decimalSeparator, thousandsSeparator);
}

}  // namespace kalimbra
