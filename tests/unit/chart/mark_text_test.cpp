// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/mark_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalimbra {
namespace {

// Fixes how numbers are written as text: rounding to a limited count of decimals, dropping
// trailing zeros, grouping digits by three and placing the separators the caller passes. Tables of
// values run through markText, which shows at most two decimals, and through groupedNumberText,
// which takes that limit as an argument. Expected texts are typed with underscores and turned into
// real separators by a helper before the comparison.
const QString kNarrowNoBreakSpace(QChar(0x202F));

struct MarkCase {
    const char* name;
    double value;
    const char* expected;  // with ',' and U+202F written as '_'
};

const MarkCase kFrenchCases[] = {
    {"current weight of the sample", 81.8, "81,8"},
    {"ideal weight of a man", 62.75, "62,75"},
    {"ideal weight of a woman", 60.2, "60,2"},
    {"negative ideal weight", -62.5, "-62,5"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"whole number has no separator", 100.0, "100"},
    {"trailing decimal zero dropped", 62.70, "62,7"},
    {"at least one integer digit", 0.5, "0,5"},
    {"thousands grouped", 1234.5, "1_234,5"},
    {"millions grouped, third decimal rounded", 1234567.891, "1_234_567,89"},
    {"carry opens a new group", 999.995, "1_000"},
    {"half rounds away from zero", 0.005, "0,01"},
    {"negative half rounds away from zero", -0.005, "-0,01"},
    {"below half rounds to zero", 0.004999, "0"},
    {"negative that rounds to zero has no sign", -0.004, "0"},
    {"decimal half above its binary neighbour", 1.005, "1,01"},
    {"another decimal half", 2.675, "2,68"},
    {"third decimal below half", 62.754, "62,75"},
    {"large value keeps every group", 1e20, "100_000_000_000_000_000_000"},
    {"tiny value", 1e-300, "0"},
};

// U+202F is hard to tell from a plain space in source text, so the tables use an underscore for
// it. An expected text can therefore not contain a real underscore.
QString french(const char* expected) {
    return QString::fromUtf8(expected).replace(QLatin1Char('_'), kNarrowNoBreakSpace);
}

TEST(MarkText, WritesThePatternWithFrenchSeparators) {
    for (const MarkCase& c : kFrenchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markText(c.value, QStringLiteral(","), kNarrowNoBreakSpace), french(c.expected));
    }
}

TEST(MarkText, LargestDoubleShowsFifteenDigitsThenZeros) {
    // The largest double has 309 digits before the decimal point. The first fifteen are rounded,
    // so ...231 followed by 57 becomes ...232, and the remaining 294 digits are 98 groups of
    // zeros.
    QString expected = french("179_769_313_486_232");
    for (int group = 0; group < 98; ++group) {
        expected += kNarrowNoBreakSpace + QStringLiteral("000");
    }
    EXPECT_EQ(
        markText(std::numeric_limits<double>::max(), QStringLiteral(","), kNarrowNoBreakSpace),
        expected);
}

TEST(MarkText, UsesTheSeparatorsItIsGiven) {
    EXPECT_EQ(markText(1234.5, QStringLiteral("."), QStringLiteral(",")), "1,234.5");
    EXPECT_EQ(markText(-1234567.25, QStringLiteral("."), QStringLiteral("'")), "-1'234'567.25");
    // An empty group separator leaves the digits joined, while the decimal separator still
    // applies.
    EXPECT_EQ(markText(1234.5, QStringLiteral(","), QString()), "1234,5");
}

TEST(MarkText, ValuesThatAreNotFiniteGiveAText) {
    const QString comma = QStringLiteral(",");
    // The same comma serves as both separators, since these texts have no digits to separate.
    EXPECT_EQ(markText(std::numeric_limits<double>::quiet_NaN(), comma, comma), "NaN");
    EXPECT_EQ(markText(std::numeric_limits<double>::infinity(), comma, comma), "∞");
    EXPECT_EQ(markText(-std::numeric_limits<double>::infinity(), comma, comma), "-∞");
}

struct DecimalsCase {
    const char* name;
    double value;
    int maxDecimals;
    const char* expected;
};

// The half rule holds at any limit: 0.0005 at three decimals goes up to 0,001, and -2.5 at none
// goes to -3. A limit below zero acts as zero, so 7.6 becomes 8.
const DecimalsCase kDecimalsCases[] = {
    {"three decimals kept", 0.125, 3, "0,125"},
    {"fourth decimal rounds up", 0.0005, 3, "0,001"},
    {"no decimals: half rounds away from zero", 2.5, 0, "3"},
    {"no decimals, negative", -2.5, 0, "-3"},
    {"no decimals, grouped", 12345.4, 0, "12_345"},
    {"negative count is no decimals", 7.6, -1, "8"},
};

TEST(GroupedNumberText, RoundsToTheDecimalsAsked) {
    for (const DecimalsCase& c : kDecimalsCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            groupedNumberText(c.value, c.maxDecimals, QStringLiteral(","), kNarrowNoBreakSpace),
            french(c.expected));
    }
}

}  // namespace
}  // namespace kalimbra
