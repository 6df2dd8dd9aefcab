// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <QLocale>

#include "components/texts/spin_value.h"

namespace kalimbra {
namespace {

// Checks how the height and weight fields turn their text into numbers and back. Whole numbers are
// read without regard to the locale, while decimal ones go through the French or English settings
// defined here, which decide what is a decimal separator and what is mere decoration. Reading
// gives an empty optional when the text is no number.
const RegionalSettings kFrench =
    RegionalSettings::fromLocale(QLocale(QLocale::French, QLocale::France));
const RegionalSettings kEnglish =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

struct ReadCase {
    const char* why;
    const char* text;
    std::optional<Extended> expected;
};

// "$FA" is read as 15 * 16 + 10 = 250. A blank is accepted in front but not behind, and 2147483648
// is refused because it is one more than a signed 32-bit integer can hold.
TEST(SpinValue, ReadsTheHeightAsAWholeNumber) {
    const ReadCase cases[] = {
        {"plain", "167", 167},
        {"leading zeros", "000", 0},
        {"leading blank and sign", " +167", 167},
        {"negative", "-5", -5},
        {"hexadecimal", "$FA", 250},
        {"trailing blank is no number", "167 ", std::nullopt},
        {"decimal separator is no whole number", "1,5", std::nullopt},
        {"empty", "", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"beyond 32 bits", "2147483648", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readWholeFieldValue(QString::fromUtf8(c.text)), c.expected);
    }
}

// Blanks, currency symbols and thousands separators are removed wherever they stand, so "8 1, 8"
// reads as 81.8. Parentheses count as a minus sign, which is why a second sign inside them is
// refused. A point is neither separator nor decoration in French, so "81.8" is no number.
TEST(SpinValue, ReadsTheWeightOnceDecorationsAreDropped) {
    // Expected values are quotients such as 818 / 10.0L because the comparison is exact, without
    // tolerance. The literals with no-break spaces are split because a hexadecimal escape would
    // otherwise take in the digits that follow it. 1E400 lies beyond the range of a 64-bit double.
    const ReadCase cases[] = {
        {"decimal comma", "81,8", 818 / 10.0L},
        {"zero text", "00,00", 0},
        {"separator alone", ",", 0},
        {"currency symbol", "81,8 \xE2\x82\xAC", 818 / 10.0L},
        {"narrow no-break space as thousands separator",
         "1\xE2\x80\xAF"
         "081,5",
         10815 / 10.0L},
        {"no-break space",
         "1\xC2\xA0"
         "081",
         1081},
        {"inner spaces", "8 1, 8", 818 / 10.0L},
        {"parentheses make it negative", "(81,8)", -818 / 10.0L},
        {"parentheses with currency and blanks", "( 12 \xE2\x82\xAC)", -12},
        {"sign inside parentheses", "(-5)", std::nullopt},
        {"empty parentheses", "()", std::nullopt},
        {"unbalanced parenthesis", "(5", std::nullopt},
        {"decimal point under French settings", "81.8", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"empty", "", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"exponent", "1E400", 1e400L},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readDecimalFieldValue(QString::fromUtf8(c.text), kFrench), c.expected);
    }
}

// The same text changes its value with the settings: "81,8" is 81.8 in French, but here the comma
// is dropped and 818 remains.
TEST(SpinValue, ReadsTheWeightUnderEnglishSettings) {
    const ReadCase cases[] = {
        {"decimal point", "81.8", 818 / 10.0L},
        {"comma is the thousands separator", "1,081.5", 10815 / 10.0L},
        {"a lone comma is dropped too", "81,8", 818},
        {"dollar sign", "$81.8", 818 / 10.0L},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readDecimalFieldValue(QString::fromUtf8(c.text), kEnglish), c.expected);
    }
}

// Dropping the thousands separator without this exception would turn "81,8" into 818.
TEST(SpinValue, KeepsTheDecimalSeparatorWhenItIsAlsoTheThousandsSeparator) {
    RegionalSettings odd = kFrench;
    odd.thousandsSeparator = QStringLiteral(",");
    EXPECT_EQ(readDecimalFieldValue(QStringLiteral("81,8"), odd), 818 / 10.0L);
}

struct WriteCase {
    Extended value;
    const char* french;
    const char* english;
};

// The value is rounded to nine significant digits, so 123456789.5 becomes 123456790. No thousands
// separator is written, and whole values get no decimal separator.
TEST(SpinValue, WritesTheWeightWithNineSignificantDigits) {
    const WriteCase cases[] = {
        {818 / 10.0L, "81,8", "81.8"},
        {818 / 10.0L + 0.1L, "81,9", "81.9"},
        {10, "10", "10"},
        {200, "200", "200"},
        {1 / 3.0L, "0,333333333", "0.333333333"},
        {123456789.5L, "123456790", "123456790"},
        {-2.5L, "-2,5", "-2.5"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.french);
        EXPECT_EQ(writeDecimalFieldValue(c.value, kFrench), QString::fromUtf8(c.french));
        EXPECT_EQ(writeDecimalFieldValue(c.value, kEnglish), QString::fromUtf8(c.english));
    }
}

// The last value shows that writing goes past the 32-bit limit that holds for reading.
TEST(SpinValue, WritesTheHeightAsPlainDigits) {
    EXPECT_EQ(writeWholeFieldValue(50), QStringLiteral("50"));
    EXPECT_EQ(writeWholeFieldValue(250), QStringLiteral("250"));
    EXPECT_EQ(writeWholeFieldValue(168), QStringLiteral("168"));
    EXPECT_EQ(writeWholeFieldValue(-7), QStringLiteral("-7"));
    EXPECT_EQ(writeWholeFieldValue(0), QStringLiteral("0"));
    EXPECT_EQ(writeWholeFieldValue(1e12L), QStringLiteral("1000000000000"));
}

}  // namespace
}  // namespace kalimbra
