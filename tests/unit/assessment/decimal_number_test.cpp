// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "assessment/errors.h"
#include "assessment/number_text.h"

namespace kalimbra {
namespace {

// The C library reads the reference values (tests run in the C locale).
Extended reference(const char* text) {
    // The null end pointer means leftover text goes unnoticed, so callers must pass a well-formed
    // number. Overflow comes back as an infinity, which the random test below relies on to know
    // when an error is due.
    return std::strtold(text, nullptr);
}

// One accepted text and the exact value it must give. The separator is a full code point because
// it may lie outside ASCII: U+066B takes two bytes in the UTF-8 text.
struct ValidCase {
    const char* why;
    const char* text;
    char32_t separator;
    // Compared with ==, so fractional literals need the L suffix: 81.8 without it would be rounded
    // to double first and differ from the extended reading.
    Extended expected;
};

// The exponent rows fit a reader that takes digits until the exponent reaches 500. In 4940 the
// first three digits give 494, so a fourth is still read and ends the text; 5000 among the invalid
// cases reaches 500 with a digit left over.
const ValidCase kValidCases[] = {
    {"decimal comma", "62,75", U',', 62.75L},
    {"decimal point", "81.8", U'.', 81.8L},
    {"blanks around", "  81,8  ", U',', 81.8L},
    {"plus sign", "+5", U',', 5},
    {"minus sign", "-2,5", U',', -2.5L},
    {"separator alone is zero", ",", U',', 0},
    {"minus and separator is zero", "-,", U',', 0},
    {"no integer digits", ",5", U',', 0.5L},
    {"no fraction digits", "5,", U',', 5},
    {"leading zeros", "00,00", U',', 0},
    {"exponent without digits counts as zero", "1E", U',', 1},
    {"exponent sign without digits", "1e-", U',', 1},
    {"lower-case exponent", "1e2", U',', 100},
    {"negative exponent", "25E-1", U',', 2.5L},
    {"separator then exponent", "2,E1", U',', 20},
    {"exponent at the cap", "1E500", U',', reference("1e500")},
    {"exponent leading zeros are read", "1E0000000000000499", U',', reference("1e499")},
    {"exponent reaching the cap may end there", "4E-4940", U',', reference("4e-4940")},
    {"zero with a huge exponent", "0E4999", U',', 0},
    {"underflow gives zero", "1E-4999", U',', 0},
    {"largest extended", "1,189731495357231765E4932", U',', std::numeric_limits<Extended>::max()},
    {"many fraction digits", "0,000000000000000000000000000000000001", U',', reference("1e-36")},
    {"separator outside ASCII", "62\u066B75", U'\u066B', 62.75L},
    // digits beyond 2^64 are rounded as they accumulate, before the one scaling
    {"accumulation rounds at each step", "8,9754323194875749118625276", U',',
     0x8f9b5eeb7a91a4fbp-60L},
};

TEST(ParseDecimalNumber, ReadsTheNumberGrammar) {
    for (const ValidCase& c : kValidCases) {
        SCOPED_TRACE(c.why);
        const Extended value = ParseDecimalNumber(c.text, c.separator);
        // The hexadecimal form shows a difference in the last bit, which the default six decimal
        // digits would hide.
        EXPECT_EQ(value, c.expected) << std::hexfloat << value;
        // The throwing and the optional-returning readers must agree on every accepted text.
        EXPECT_EQ(tryParseDecimalNumber(c.text, c.separator), std::optional(value));
    }
}

// Needs its own test because -0 == +0, so the table's comparison cannot tell the two zeros apart.
TEST(ParseDecimalNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ParseDecimalNumber("-,", U',')));
    EXPECT_FALSE(std::signbit(ParseDecimalNumber(",", U',')));
}

// There is no expected value: a rejected text must give EConvertError from one reader and an empty
// optional from the other.
struct InvalidCase {
    const char* why;
    const char* text;
    char32_t separator;
};

// Several rows are near misses of accepted texts. Spaces around a number pass but tabs do not,
// "00,00" depends on the separator in force, and \xD9 is just the first of the two UTF-8 bytes of
// U+066B, so a partial match must not count.
const InvalidCase kInvalidCases[] = {
    {"empty", "", U','},
    {"blanks only", "   ", U','},
    {"sign alone", "-", U','},
    {"plus alone", "+", U','},
    {"exponent alone", "E5", U','},
    {"sign and exponent", "-E1", U','},
    {"two signs", "+-1", U','},
    {"blank between sign and digits", "- 1", U','},
    {"blank inside", "1 2", U','},
    {"tab before", "\t1", U','},
    {"tab after", "1\t", U','},
    {"wrong separator", "1.5", U','},
    {"comma under a decimal point", "00,00", U'.'},
    {"thousands separator", "1\u202F000", U','},
    {"two separators", "1,2,3", U','},
    {"two exponent signs", "1E+-2", U','},
    {"separator in the exponent", "1,5E1,2", U','},
    {"hexadecimal", "0x10", U','},
    {"digit left after the exponent cap", "1E5000", U','},
    {"beyond the extended range", "1E4933", U','},
    {"far beyond the extended range", "1E4999", U','},
    {"digit outside ASCII", "\u0661", U','},
    {"a letter after the number", "12a", U','},
    {"half of a two-byte separator", "1\xD9", U'\u066B'},
};

TEST(ParseDecimalNumber, RejectsEverythingElse) {
    for (const InvalidCase& c : kInvalidCases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(ParseDecimalNumber(c.text, c.separator), EConvertError);
        EXPECT_EQ(tryParseDecimalNumber(c.text, c.separator), std::nullopt);
    }
}

TEST(ParseDecimalNumber, ErrorQuotesTheText) {
    try {
        ParseDecimalNumber("00,00", U'.');
        // FAIL returns from the test, so this line is reached just when the call did not throw.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'00,00' n'est pas une valeur en virgule flottante correcte");
    }
}

TEST(ParseDecimalNumber, ErrorQuotesTheWholeTextPastANul) {
    // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
    // would end at "90".
    const std::string text("90\0XYZ", 6);
    try {
        ParseDecimalNumber(text, U',');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // Checked on a copy, so the full message must travel with the exception object when it is
        // copied.
        const EConvertError copy = error;
        EXPECT_EQ(copy.message(),
                  "'" + text + "' n'est pas une valeur en virgule flottante correcte");
        // A C string ends at the first NUL, so what() shows the opening quote and "90", while
        // message() holds everything.
        EXPECT_STREQ(copy.what(), "'90");
    }
}

TEST(ParseDecimalNumber, ErrorCutsALongTextWithAnEllipsis) {
    const std::string text = "81," + std::string(999'997, '8') + "x";
    try {
        ParseDecimalNumber(text, U',');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // The quote keeps 80 characters: the three of "81," and 77 eights. The ellipsis takes the
        // place of the rest, including the "x" that makes the text invalid.
        const std::string expected = "'81," + std::string(77, '8') +
                                     "\u2026' n'est pas une valeur en virgule flottante correcte";
        // A plain truth check, because EXPECT_EQ would print both strings in full if the message
        // were not cut.
        EXPECT_TRUE(error.message() == expected) << error.message().substr(0, 200);
    }
}

TEST(ParseDecimalNumber, ReadsAHugeTextInLinearTime) {
    std::string text = "0," + std::string(1'000'000, '0') + "1";
    // The value is 10^-1000001, far below the smallest subnormal, so it underflows to zero without
    // an error.
    EXPECT_EQ(ParseDecimalNumber(text, U','), 0);
    // 5000 nines come close to 10^5000, above the extended limit of about 1.19 × 10^4932, and
    // overflow is an error.
    text = std::string(5000, '9');
    EXPECT_THROW(ParseDecimalNumber(text, U','), EConvertError);
}

// Up to 19 digits accumulate exactly, so the one scaling must round as the
// C library's correctly rounded reading does, over the whole range.
TEST(ParseDecimalNumber, RoundsOnceWhereTheDigitsAreExact) {
    std::mt19937_64 random(4242);
    // 4999 is the largest exponent the grammar accepts; 5000 would be refused as text, before any
    // scaling.
    std::uniform_int_distribution<int> exponents(-4999, 4999);
    // The largest 19-digit number, 10^19 - 1, is below 2^64 and so fits the 64-bit significand
    // exactly.
    std::uniform_int_distribution<int> lengths(1, 19);
    for (int i = 0; i < 20000; ++i) {
        // The first digit is 1 to 9, so the number is never zero and its length is its count of
        // significant digits.
        std::string digits = std::to_string(random() % 9 + 1);
        for (int n = lengths(random); n > 1; --n) {
            digits += static_cast<char>('0' + random() % 10);
        }
        // The point may fall before the first digit or after the last, so ",123" and "123," both
        // occur.
        const int point = static_cast<int>(random() % (digits.size() + 1));
        const std::string mantissa = digits.substr(0, point) + "," + digits.substr(point);
        const std::string exponent = "E" + std::to_string(exponents(random));
        std::string cText = mantissa + exponent;
        // The mantissa opens the text, so the comma sits at index point: digits "123" with point 1
        // turn "1,23E5" into "1.23E5" for the C library.
        cText[point] = '.';
        const Extended expected = reference(cText.c_str());
        SCOPED_TRACE(mantissa + exponent);
        // Overflow is the one case where the two readers part: infinity there, an exception here.
        // Underflow stays in the other branch and must match down to zero.
        if (std::isinf(expected)) {
            EXPECT_THROW(ParseDecimalNumber(mantissa + exponent, U','), EConvertError);
        } else {
            EXPECT_EQ(ParseDecimalNumber(mantissa + exponent, U','), expected);
        }
    }
}

}  // namespace
}  // namespace kalimbra
