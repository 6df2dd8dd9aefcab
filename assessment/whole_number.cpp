// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <algorithm>
#include <cstdint>
#include <optional>

#include "assessment/errors.h"
#include "assessment/number_text.h"
#include "assessment/quoted_value.h"

namespace kalimbra {

namespace {

constexpr int kMaxSignificantHexDigits = 8;
// 2^31, held in 64 bits because negating INT32_MIN in 32 bits would overflow.
constexpr std::int64_t kLargestNegativeMagnitude = -std::int64_t{INT32_MIN};

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The digits after a hexadecimal prefix, or nothing when there is no prefix.
std::optional<std::string_view> hexadecimalDigits(std::string_view number) {
    // A prefix has to come first after the blanks. In "-$10" the sign hides it, so the text goes
    // to readDecimal and is refused at the "$".
    if (number.starts_with("0x") || number.starts_with("0X")) {
        return number.substr(2);
    }
    if (number.starts_with('$') || number.starts_with('x') || number.starts_with('X')) {
        return number.substr(1);
    }
    return std::nullopt;
}

std::optional<std::int32_t> readHexadecimal(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    int significantDigits = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Leading zeros don't count towards the limit: "$0000000001" reads as 1, while
        // "$100000000" has nine significant digits and is refused.
        if (pattern != 0 || digit != 0) {
            ++significantDigits;
        }
        if (significantDigits > kMaxSignificantHexDigits) {
            return std::nullopt;
        }
        // At most seven significant digits are in the pattern before this shift, so no set bit is
        // pushed out.
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    // The bits are kept as they are, so "$FFFFFFFF" gives -1 and "$80000000" gives INT32_MIN.
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> readDecimal(std::string_view number) {
    const bool negative = number.starts_with('-');
    // One sign at most is removed; in "+-5" the second one fails the digit test below.
    if (negative || number.starts_with('+')) {
        number.remove_prefix(1);
    }
    if (number.empty()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char c : number) {
        if (!isDecimalDigit(c)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the magnitude is at most 2^31 before the next multiplication
        // and the 64-bit value can't overflow, however long the text is.
        if (magnitude > kLargestNegativeMagnitude) {
            return std::nullopt;
        }
    }
    // The loop lets 2147483648 through for the sake of INT32_MIN; without a minus sign it is one
    // too many.
    if (!negative && magnitude > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> tryParseWholeNumber(std::string_view text) {
    // For an empty or all-blank text the search gives npos, which min turns into the size; substr
    // then yields an empty view and readDecimal returns nothing. Blanks after the number are not
    // removed and make the reading fail.
    const std::string_view number = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const std::optional<std::string_view> hexDigits = hexadecimalDigits(number);
    return hexDigits ? readHexadecimal(*hexDigits) : readDecimal(number);
}

std::int32_t ParseWholeNumber(std::string_view text) {
    const std::optional<std::int32_t> value = tryParseWholeNumber(text);
    if (!value) {
        // The message quotes the text as it was passed in, leading blanks included.
        throw EConvertError(QuotedValue(text) + " n'est pas une valeur entière correcte");
    }
    return *value;
}

}  // namespace kalimbra
