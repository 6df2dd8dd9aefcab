// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "assessment/number_text.h"

namespace kalimbra {
namespace {

// One value and the text it must give at the default precision, which the rows show to be fifteen
// significant digits.
struct TextCase {
    const char* why;
    Extended value;
    char32_t separator;
    const char* expected;
};

// With the value written as 0.ddd × 10^e, fixed notation holds for e from -3 to 15. So 0.0001,
// with e = -3, stays fixed, while 0.000015 has e = -4 and becomes 1,5E-5. At the top, 1e14 has e =
// 15 and 1e15 has e = 16.
const TextCase kTextCases[] = {
    {"two decimals", 62.75L, U',', "62,75"},
    {"fifteen significant digits", 1.0L / 3, U',', "0,333333333333333"},
    {"the sixteenth digit rounds up", 2.0L / 3, U',', "0,666666666666667"},
    {"fixed down to exponent -3", 0.0001L, U',', "0,0001"},
    {"fixed with leading zeros", 0.00012345L, U',', "0,00012345"},
    {"scientific below exponent -3", 0.000015L, U',', "1,5E-5"},
    {"scientific single digit", 0.00001L, U',', "1E-5"},
    {"scientific large", 1e20L, U',', "1E20"},
    {"exponent 16 is scientific", 1e15L, U',', "1E15"},
    {"fifteen integer digits stay fixed", 999999999999999.0L, U',', "999999999999999"},
    {"just below 10^15 rounds up to 1E15", 999999999999999.5L, U',', "1E15"},
    {"just below 10^15 rounding down", 999999999999999.4L, U',', "999999999999999"},
    {"integer zeros are filled in", 100.0L, U',', "100"},
    {"fifteen digits then zeros", 1e14L, U',', "100000000000000"},
    {"more digits than fit", 123456789012345678.0L, U',', "1,23456789012346E17"},
    {"no thousands separator", 1234567.5L, U'.', "1234567.5"},
    {"negative", -2.5L, U',', "-2,5"},
    {"negative scientific", -1.5e-7L, U',', "-1,5E-7"},
    {"positive zero", 0.0L, U',', "0"},
    {"negative zero", -0.0L, U',', "0"},
    {"large exponent", 1.5e300L, U',', "1,5E300"},
    {"small exponent", 1e-300L, U',', "1E-300"},
    {"largest extended", std::numeric_limits<Extended>::max(), U',', "1,18973149535723E4932"},
    {"smallest subnormal", std::numeric_limits<Extended>::denorm_min(), U',',
     "3,64519953188247E-4951"},
    {"separator outside ASCII", 62.75L, U'\u066B', "62\u066B75"},
    {"separator of four bytes", 0.5L, U'\U0001F600', "0\U0001F6005"},
    // 18 digits first, ties to even: ...499.5 becomes ...500, so the 16th digit rounds up
    {"tie at 18 digits to even, then up", 1000000000000004995.0L, U',', "1,00000000000001E18"},
    {"tie at 18 digits to even, then down", 1000000000000004985.0L, U',', "1E18"},
    {"18-digit rounding reaches the 16th digit", 1.000000000000004996L, U',', "1,00000000000001"},
    {"below that it rounds down", 1.000000000000004994L, U',', "1"},
    {"not a number", std::numeric_limits<Extended>::quiet_NaN(), U',', "NAN"},
    {"infinity", std::numeric_limits<Extended>::infinity(), U',', "INF"},
    {"negative infinity", -std::numeric_limits<Extended>::infinity(), U',', "-INF"},
};

TEST(GeneralNumberText, WritesTheGeneralFormat) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GeneralNumberText(c.value, c.separator), c.expected);
    }
}

// Like TextCase but with a chosen number of significant digits; the separator is a comma
// throughout.
struct PrecisionCase {
    const char* why;
    Extended value;
    int precision;
    const char* expected;
};

// The precision also sets where fixed notation ends: 999999999.6 at nine digits carries to 10^9,
// which needs ten integer digits, and so is written 1E9. The row 0.25 at one digit gives 0,3, a
// tie rounded away from zero.
const PrecisionCase kPrecisionCases[] = {
    {"a weight one step up", 81.8L + 0.1L, 9, "81,9"},
    {"nine digits round half up", 12.3456789012L, 9, "12,3456789"},
    {"the tenth digit rounds up", 1.23456789500001L, 9, "1,2345679"},
    {"carry into a new digit", 999999999.6L, 9, "1E9"},
    {"fixed up to the precision", 123456789.0L, 9, "123456789"},
    {"one digit", 0.25L, 1, "0,3"},
    {"precision beyond fifteen is fifteen", 1.0L / 3, 40, "0,333333333333333"},
};

TEST(GeneralNumberText, WritesFewerSignificantDigits) {
    for (const PrecisionCase& c : kPrecisionCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GeneralNumberText(c.value, U',', c.precision), c.expected);
    }
}

// The exact decimal digits of a value, from the C library (tests run in the C locale).
struct ExactDigits {
    std::string digits;  // 25 significant digits
    int exponent;        // value = d.ddd × 10^exponent
};

ExactDigits exactDigits(Extended magnitude) {
    // The longest text is 32 characters: 26 for the digits and point, then "e", a sign and four
    // exponent digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.24Le", magnitude);
    const std::string text = buffer;
    // Index 1 is the decimal point and is left out, which needs a magnitude without a minus sign.
    // For 62.75 the text starts "6.275" and ends "e+01", giving the digits 6275 followed by zeros
    // and exponent 1.
    return {text.substr(0, 1) + text.substr(2, 24), std::stoi(text.substr(text.find('e') + 1))};
}

// What the 15-digit general format must show, when the digits leave no doubt
// about the two roundings (digits 16 to 18 reading 499 or 500 are skipped).
std::optional<std::string> expectedText(Extended value) {
    // The value must be finite and not zero, as both generators below ensure; zero would leave no
    // digits once trailing zeros are stripped.
    ExactDigits exact = exactDigits(std::fabs(value));
    // The format rounds to 18 digits before 15. A tail of 499 followed by a 6 becomes 500 and then
    // rounds up, where a single rounding would go down.
    const std::string tail = exact.digits.substr(15, 3);
    if (tail == "499" || tail == "500") {
        return std::nullopt;
    }
    std::string digits = exact.digits.substr(0, 15);
    // 62.75 is 6.275 × 10^1, so this is 2, the number of digits before the comma.
    int exponent = exact.exponent + 1;  // as 0.ddd × 10^exponent
    // The sixteenth digit alone decides, since the doubtful tails have already been left out.
    if (exact.digits[15] >= '5') {
        int i = 14;
        // The carry turns trailing nines into zeros until it meets a digit that can take it.
        for (; i >= 0 && digits[i] == '9'; --i) {
            digits[i] = '0';
        }
        // All fifteen digits were nines, so the number becomes a 1 followed by zeros, one power of
        // ten higher.
        if (i < 0) {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    // The first digit is never zero, so at least one digit is left.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text;
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            // For 0.00012345 the exponent is -3, which puts three zeros between the comma and the
            // digits.
            text = "0," + std::string(-exponent, '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent) {
            // 100 is left as the single digit 1 with exponent 3, so two zeros are put back.
            text = digits + std::string(exponent - digits.size(), '0');
        } else {
            text = digits.substr(0, exponent) + "," + digits.substr(exponent);
        }
    } else {
        // Scientific notation has one digit before the comma, hence one less than the 0.ddd
        // exponent; a lone digit takes no comma, as in 1E-5.
        text = digits.substr(0, 1) + (digits.size() > 1 ? "," + digits.substr(1) : "") + "E" +
               std::to_string(exponent - 1);
    }
    return value < 0 ? "-" + text : text;
}

// Random significands at every binary exponent of the extended range.
Extended randomExtended(std::mt19937_64& random) {
    // The significand below lies between 2^63 and 2^64, so taking 64 off the limits spans the
    // smallest normal value to the largest finite one, without subnormals or overflow.
    const int minExponent = std::numeric_limits<Extended>::min_exponent - 64;
    const int maxExponent = std::numeric_limits<Extended>::max_exponent - 64;
    std::uniform_int_distribution<int> exponents(minExponent, maxExponent);
    const Extended value =
        std::ldexp(static_cast<Extended>(random() | (1ULL << 63)), exponents(random));
    return (random() & 1) != 0 ? -value : value;
}

// Values of everyday size, where the digits are most often looked at.
Extended randomEverydayValue(std::mt19937_64& random) {
    // Drawing the logarithm evenly gives each power of ten the same share and crosses both changes
    // of notation, at 10^-4 and 10^15.
    std::uniform_real_distribution<double> logs(-12, 20);
    const Extended value = std::pow(10.0L, static_cast<Extended>(logs(random)));
    return (random() & 1) != 0 ? -value : value;
}

TEST(GeneralNumberText, MatchesTheExactDigitsRoundedToFifteen) {
    std::mt19937_64 random(20261220);
    int compared = 0;
    for (int i = 0; i < 40000; ++i) {
        const Extended value = i % 2 == 0 ? randomExtended(random) : randomEverydayValue(random);
        const std::optional<std::string> expected = expectedText(value);
        if (!expected) {
            continue;
        }
        ++compared;
        ASSERT_EQ(GeneralNumberText(value, U','), *expected) << std::hexfloat << value;
    }
    // Guards against a test that passes by skipping. Two tails in a thousand are left out, about
    // 80 of the 40000 values, so 39000 leaves ample room.
    EXPECT_GT(compared, 39000);
}

// The text holds at most 15 digits and Extended keeps any 18, so reading it must not disturb them.
// Even the largest value rounds down, to 1,18973149535723E4932, and can be read back.
TEST(GeneralNumberText, ReadsBackToTheSameText) {
    std::mt19937_64 random(77);
    for (int i = 0; i < 20000; ++i) {
        const Extended value = i % 2 == 0 ? randomExtended(random) : randomEverydayValue(random);
        const std::string text = GeneralNumberText(value, U',');
        ASSERT_EQ(GeneralNumberText(ParseDecimalNumber(text, U','), U','), text) << text;
    }
}

}  // namespace
}  // namespace kalimbra
