// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assessment/decimal_scaling.h"
#include "assessment/number_text.h"
#include "assessment/utf8.h"

namespace kalimbra {

namespace {

// Writes an extended value as decimal text with at most 15 significant digits. The magnitude is
// first scaled to a whole number of 18 digits, starting from an estimated exponent that is
// corrected until the count is right. That number is then cut to the precision asked for, stripped
// of trailing zeros and laid out in fixed or scientific form. The value is thus rounded twice,
// ties to even at 18 digits and half up at the cut. Special values and zero leave before any
// scaling.
constexpr int kFirstDigits = 18;
constexpr int kMostSignificantDigits = 15;
constexpr std::uint64_t kEighteenDigitsLow = 100'000'000'000'000'000;  // 10^17
constexpr std::uint64_t kEighteenDigitsHigh = 10 * kEighteenDigitsLow;
constexpr Extended kTwoToThe63 = 9223372036854775808.0L;
// 0.0001 is 0.1 × 10^-3 and stays fixed; 0.00001 is written 1E-5.
constexpr int kLowestFixedExponent = -3;

// The decimal exponent D of 0.ddd × 10^D, give or take one: log2 of the
// significand is taken from a quadratic that stays within 0.01 of it.
int estimatedDecimalExponent(Extended magnitude) {
    constexpr double kLog10Of2 = 0.30102999566398120;
    int exponent = 0;
    // frexp gives a fraction in [0.5, 1), so t runs from 0 to 1 and the magnitude is (1 + t) ×
    // 2^(exponent - 1). For 72.5 the logarithm comes to about 6.17, and the result is 2, as in
    // 0.725 × 10^2.
    const double t = 2 * static_cast<double>(std::frexp(magnitude, &exponent)) - 1;
    const double log2 = exponent - 1 + t * (1.3466 - 0.3466 * t);
    return static_cast<int>(std::floor(log2 * kLog10Of2)) + 1;
}

std::uint64_t roundToWholeTiesToEven(Extended value) {
    const auto whole = static_cast<std::uint64_t>(value);
    const Extended fraction = value - static_cast<Extended>(whole);
    return fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0) ? whole + 1 : whole;
}

// magnitude = 0.digits × 10^exponent, trailing zeros dropped
struct DecimalDigits {
    char digits[kMostSignificantDigits];
    int count;
    int exponent;
};

// The magnitude scaled to a whole number of 18 digits, ties to even.
std::uint64_t eighteenDigits(Extended magnitude, int& exponent) {
    exponent = estimatedDecimalExponent(magnitude);
    for (;;) {
        // Each pass scales the original magnitude again, so a corrected estimate adds no rounding
        // of its own.
        const Extended scaled = ScaleByPowerOfTen(magnitude, kFirstDigits - exponent);
        // Tested before the conversion to an integer, which is undefined for a value out of range.
        if (scaled >= kTwoToThe63) {
            ++exponent;
            continue;
        }
        const std::uint64_t whole = roundToWholeTiesToEven(scaled);
        if (whole < kEighteenDigitsLow) {
            --exponent;
        } else if (whole > kEighteenDigitsHigh) {
            ++exponent;
        } else if (whole == kEighteenDigitsHigh) {
            ++exponent;
            return kEighteenDigitsLow;
        } else {
            return whole;
        }
    }
}

constexpr std::uint64_t powerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (; exponent > 0; --exponent) {
        power *= 10;
    }
    return power;
}

// 18 digits cut to `precision`, the next digit rounding half up.
DecimalDigits significantDigits(Extended magnitude, int precision) {
    DecimalDigits number{};
    const std::uint64_t first = eighteenDigits(magnitude, number.exponent);
    const std::uint64_t cut = powerOfTen(kFirstDigits - precision);
    // At 15 digits the cut is 1000: 123456789012345500 leaves 500 and becomes 123456789012346.
    std::uint64_t kept = first / cut + (first % cut >= cut / 2 ? 1 : 0);
    // A run of nines has carried into one digit more, as 999999999999999500 does at 15 digits.
    if (kept == powerOfTen(precision)) {
        kept /= 10;
        ++number.exponent;
    }
    for (int i = precision - 1; i >= 0; --i, kept /= 10) {
        number.digits[i] = static_cast<char>('0' + kept % 10);
    }
    number.count = precision;
    // Stops at the first digit at the latest, since that one is not zero.
    while (number.digits[number.count - 1] == '0') {
        --number.count;
    }
    return number;
}

void appendFixed(std::string& text, const DecimalDigits& number, std::string_view separator) {
    const std::string_view digits(number.digits, number.count);
    // The exponent places the separator: 0.5 × 10^-1 gives 0,05 with a comma, 0.12 × 10^4 gives
    // 1200 and 0.725 × 10^2 gives 72,5.
    if (number.exponent <= 0) {
        text += '0';
        text += separator;
        text.append(-number.exponent, '0');
        text += digits;
    } else if (number.count <= number.exponent) {
        text += digits;
        text.append(number.exponent - number.count, '0');
    } else {
        text += digits.substr(0, number.exponent);
        text += separator;
        text += digits.substr(number.exponent);
    }
}

void appendScientific(std::string& text, const DecimalDigits& number, std::string_view separator) {
    text += number.digits[0];
    if (number.count > 1) {
        text += separator;
        text.append(number.digits + 1, number.count - 1);
    }
    text += 'E';
    // One less, because the separator moves from before the first digit to after it: 0.15 × 10^-6
    // becomes 1.5E-7.
    int exponent = number.exponent - 1;
    if (exponent < 0) {
        text += '-';
        exponent = -exponent;
    }
    char written[8];
    int length = 0;
    do {
        // The digits come out lowest first, so they are kept and then written backwards.
        written[length++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (length > 0) {
        text += written[--length];
    }
}

}  // namespace

std::string GeneralNumberText(Extended value, char32_t decimalSeparator) {
    return GeneralNumberText(value, decimalSeparator, kMostSignificantDigits);
}

std::string GeneralNumberText(Extended value, char32_t decimalSeparator, int precision) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Zero must not reach eighteenDigits, whose loop would never find 18 digits in it. Negative
    // zero also gives "0".
    if (value == 0) {
        return "0";
    }
    precision = std::clamp(precision, 1, kMostSignificantDigits);
    const DecimalDigits number = significantDigits(std::fabs(value), precision);
    const Utf8Character separator = Utf8Encode(decimalSeparator);
    std::string text;
    if (value < 0) {
        text += '-';
    }
    // The precision is also the upper limit of the fixed form: at 15 digits 10^14 is written in
    // full and 10^15 as 1E15.
    if (number.exponent >= kLowestFixedExponent && number.exponent <= precision) {
        appendFixed(text, number, separator.view());
    } else {
        appendScientific(text, number, separator.view());
    }
    return text;
}

}  // namespace kalimbra
