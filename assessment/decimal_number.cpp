// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "assessment/decimal_scaling.h"
#include "assessment/errors.h"
#include "assessment/number_text.h"
#include "assessment/quoted_value.h"
#include "assessment/utf8.h"

namespace kalimbra {

namespace {

// Reading stops once the exponent has reached this; a digit left over is invalid.
constexpr int kExponentCap = 500;

// Reads a text from front to back for readDecimal. A failed accept takes nothing, so the caller
// can try another form at the same place. It holds a view, so the text must outlive it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }
    bool atDigit() const {
        return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9';
    }

    // Call it after atDigit() has returned true: it checks neither for an empty rest nor for
    // another character.
    int takeDigit() {
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    bool accept(char expected) {
        if (m_rest.empty() || m_rest.front() != expected) {
            return false;
        }
        m_rest.remove_prefix(1);
        return true;
    }

    // The decimal separator may take several bytes in UTF-8, so all of them are compared before
    // any is taken.
    bool accept(std::string_view expected) {
        if (m_rest.size() < expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (m_rest[i] != expected[i]) {
                return false;
            }
        }
        m_rest.remove_prefix(expected.size());
        return true;
    }

    // Takes an optional sign; true when it was "-".
    bool acceptSign() {
        if (accept('-')) {
            return true;
        }
        accept('+');
        return false;
    }

    void skipBlanks() {
        while (accept(' ')) {
        }
    }

private:
    std::string_view m_rest;
};

// Digits accumulated as a whole number in extended precision: times ten plus
// the digit, each operation rounded. Below 2^64 every step is exact, so the
// digits gather in an integer until it would pass that.
class DigitAccumulator {
public:
    void add(int digit) {
        // Once this test fails m_exact no longer changes, so later digits all take the rounded
        // path. Leading zeros leave it at 0 and use up no room.
        if (m_exact <= kLargestExactBeforeStep) {
            m_exact = m_exact * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        if (!m_rounding) {
            m_rounded = static_cast<Extended>(m_exact);
            m_rounding = true;
        }
        m_rounded = m_rounded * 10 + digit;
    }

    Extended value() const { return m_rounding ? m_rounded : static_cast<Extended>(m_exact); }

private:
    // The 9 leaves room for the largest digit: 1844674407370955160 * 10 + 9 still fits in 64 bits.
    static constexpr std::uint64_t kLargestExactBeforeStep =
        (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t m_exact = 0;
    Extended m_rounded = 0;
    bool m_rounding = false;
};

// The cap is tested before each digit, so 4999 is read (499 is still below 500) while 5000 is
// refused, a digit being left after 500. An exponent mark with no digits after it counts as
// exponent 0.
std::optional<int> readExponent(Cursor& cursor) {
    const bool negative = cursor.acceptSign();
    int exponent = 0;
    while (cursor.atDigit() && exponent < kExponentCap) {
        exponent = exponent * 10 + cursor.takeDigit();
    }
    if (cursor.atDigit()) {
        return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

// With a comma as separator, "1,25E2" gathers 125 with two fraction digits and is scaled by 10^(2
// - 2), giving 125. Blanks may surround the number but not follow its sign.
std::optional<Extended> readDecimal(std::string_view text, std::string_view separator) {
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.acceptSign();

    // Integer and fraction digits accumulate into one whole number.
    DigitAccumulator digits;
    std::int64_t fractionDigits = 0;
    bool hasBody = false;
    while (cursor.atDigit()) {
        digits.add(cursor.takeDigit());
        hasBody = true;
    }
    if (cursor.accept(separator)) {
        // A separator alone is enough of a body and reads as zero; a blank text or a lone sign is
        // refused.
        hasBody = true;
        for (; cursor.atDigit(); ++fractionDigits) {
            digits.add(cursor.takeDigit());
        }
    }
    if (!hasBody) {
        return std::nullopt;
    }

    int exponent = 0;
    if (cursor.accept('E') || cursor.accept('e')) {
        const std::optional<int> written = readExponent(cursor);
        if (!written) {
            return std::nullopt;
        }
        exponent = *written;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd()) {
        return std::nullopt;
    }

    // Digits and exponent are joined in one scaling, so the power of ten brings in a single
    // rounding.
    const Extended value = ScaleByPowerOfTen(digits.value(), exponent - fractionDigits);
    // A value too large, such as 1E4999, is refused here, while one too small, such as 1E-4999,
    // passes as zero.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<Extended> tryParseDecimalNumber(std::string_view text, char32_t decimalSeparator) {
    // The encoded separator is a temporary that lives until readDecimal returns, long enough for
    // its view.
    return readDecimal(text, Utf8Encode(decimalSeparator).view());
}

Extended ParseDecimalNumber(std::string_view text, char32_t decimalSeparator) {
    const std::optional<Extended> value = tryParseDecimalNumber(text, decimalSeparator);
    if (!value) {
        // Malformed text and a value beyond the extended range end in the same message.
        throw EConvertError(QuotedValue(text) +
                            " n'est pas une valeur en virgule flottante correcte");
    }
    return *value;
}

}  // namespace kalimbra
