// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Number texts of the assessment: reading the figures a user typed and writing
// results the way the window shows them. Pure C++: no toolkit, no global state,
// no locale; the decimal separator is always passed in. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kalimbra {

// The 80-bit extended format: every figure is computed and read in it.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended needs a 64-bit significand");
static_assert(std::numeric_limits<Extended>::is_iec559, "Extended needs IEEE 754 arithmetic");
static_assert(std::numeric_limits<Extended>::round_style == std::round_to_nearest);

// Blanks, then a decimal number with an optional sign, or a hexadecimal one
// ("$", "x", "X", "0x" or "0X" and at most eight significant digits, taken as a
// 32-bit pattern). Throws EConvertError with the whole-number message.
std::int32_t ParseWholeNumber(std::string_view text);
// The same reading; nothing for a text that is not a whole number.
std::optional<std::int32_t> tryParseWholeNumber(std::string_view text);

// Blanks, sign, digits, separator and digits, exponent, blanks; the digits are
// accumulated in extended precision, then scaled once by the power of ten.
// Throws EConvertError with the decimal-number message, also for a value
// beyond the extended range.
Extended ParseDecimalNumber(std::string_view text, char32_t decimalSeparator);
// The same reading; nothing for a text that is not a decimal number.
std::optional<Extended> tryParseDecimalNumber(std::string_view text, char32_t decimalSeparator);

// The general format with 15 significant digits: fixed notation for decimal
// exponents -3 to 15, scientific notation otherwise, no thousands separators.
std::string GeneralNumberText(Extended value, char32_t decimalSeparator);

// The same with 1 to 15 significant digits; fixed notation for decimal
// exponents -3 to `precision`.
std::string GeneralNumberText(Extended value, char32_t decimalSeparator, int precision);

}  // namespace kalimbra
