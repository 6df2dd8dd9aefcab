// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include "components/texts/date_field_rule.h"

namespace kalimbra {
namespace {

// Checks the rules of an eight-character date field, day, month and two-digit year, where "_"
// stands for an empty position. A text is split at the separator and each part fitted to two
// characters; pasted texts also lose what is not a digit. Reading turns the empty positions back
// into blanks, and a last rule finds the first gap in the year.
TEST(DateFieldRule, SeparatorsAreVisiblePunctuationOrSymbols) {
    const char16_t separators[] = {u'/', u'.', u'-', u'\\', u'|', u'+', u'\u00B7', u'\u2044'};
    for (const char16_t c : separators) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_TRUE(isDateFieldSeparator(QChar(c)));
    }
    // The underscore is refused because it already marks an empty position. Letters, digits of
    // other scripts, blanks, invisible direction marks, a combining accent and half a surrogate
    // pair are refused as well.
    const char16_t others[] = {
        u'a',      u'\u00E9', u'5',      u'\u0663', u'\u00B2',
        u' ',      u'\u00A0', u'\u202F', u'_',      u'\t',
        u'\u200F', u'\u200E', u'\u061C', u'\u0301', char16_t{0xD800},
        u';',      u'\uFFFC',
    };
    for (const char16_t c : others) {
        // The trace shows the code as a number, since several of these characters print as
        // nothing.
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_FALSE(isDateFieldSeparator(QChar(c)));
    }
}

struct FitCase {
    const char* why;
    const char* text;
    char16_t separator;
    const char* shown;
};

// Each part keeps its last two characters and is padded in front: "2005" gives "05", "5" gives
// "_5". Only the first two separators split, so "1/2/3/4" leaves "3/4" for the year, which is cut
// to "/4". Blanks turn into "_" where they stand: the day "1 " becomes "1_", not "_1".
const FitCase kFitCases[] = {
    {"four-digit year keeps its last two digits", "17/06/1977", u'/', "17/06/77"},
    {"two-digit date unchanged", "05/03/24", u'/', "05/03/24"},
    {"empty text: six empty positions", "", u'/', "__/__/__"},
    {"one-digit day and month padded in front", "5/3/24", u'/', "_5/_3/24"},
    {"one-digit year padded in front", "5/3/4", u'/', "_5/_3/_4"},
    {"over-long day and month keep their last two", "2005/1203/2024", u'/', "05/03/24"},
    {"no separator: the whole text is the day", "170677", u'/', "77/__/__"},
    {"one separator: the rest is the month", "17/0677", u'/', "17/77/__"},
    {"a third separator falls into the year", "1/2/3/4", u'/', "_1/_2//4"},
    {"blanks become empty positions", "1 / 6/ 77", u'/', "1_/_6/77"},
    {"blanks only", "  /  /  ", u'/', "__/__/__"},
    {"the rule keeps other characters", "ab/cd/ef", u'/', "ab/cd/ef"},
    {"dot separator", "17.06.1977", u'.', "17.06.77"},
    {"dash separator", "5-3-2024", u'-', "_5-_3-24"},
    {"a slash is no separator under dots", "17/06/1977", u'.', "77.__.__"},
    {"separators only", "//", u'/', "__/__/__"},
    {"leading separator: empty day", "/06/77", u'/', "__/06/77"},
};

TEST(DateFieldRule, FitsTextsToDayMonthTwoDigitYear) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fitDateFieldText(QString::fromUtf8(c.text), QChar(c.separator)),
                  QString::fromUtf8(c.shown));
    }
}

// The length is 2 + 1 + 2 + 1 + 2 = 8 whatever the text, with separators at positions 2 and 5.
TEST(DateFieldRule, AlwaysGivesEightCharactersWithSeparatorsInPlace) {
    const char* texts[] = {"", "1", "123456789", "//////", "a/b", "  ", "12/345/6789/0"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString shown = fitDateFieldText(QString::fromUtf8(text), u'/');
        // The size is asserted first because the next lines index into the text.
        ASSERT_EQ(shown.size(), kDateFieldLength);
        EXPECT_EQ(shown[2], u'/');
        EXPECT_EQ(shown[5], u'/');
    }
}

struct PasteCase {
    const char* why;
    const char* pasted;
    const char* shown;
};

TEST(DateFieldRule, PastedTextsKeepOnlyDigitsInDigitPositions) {
    // The surrounding whitespace has to go before the parts are cut: with the line break left on,
    // the last two characters of the year would be CR LF instead of "77". A character that is not
    // an ASCII digit leaves its position empty and moves no other.
    const PasteCase cases[] = {
        {"a full date", "17/06/1977", "17/06/77"},
        {"a short date", "5/3/2024", "_5/_3/24"},
        {"surrounding whitespace and line break", "  17/06/1977\r\n", "17/06/77"},
        {"letters become empty positions", "ab/06/7x", "__/06/7_"},
        {"an Arabic-Indic digit is no digit", "\xD9\xA3/06/77", "__/06/77"},
        {"plain words", "hello", "__/__/__"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fitPastedDateText(QString::fromUtf8(c.pasted), u'/'), QString::fromUtf8(c.shown));
    }
}

// Only the "_" changes, so the text read keeps its eight characters and each digit its position.
TEST(DateFieldRule, ReadsEmptyPositionsAsBlanks) {
    EXPECT_EQ(readDateFieldText(QStringLiteral("__/__/__")), QStringLiteral("  /  /  "));
    EXPECT_EQ(readDateFieldText(QStringLiteral("_5/_3/24")), QStringLiteral(" 5/ 3/24"));
    EXPECT_EQ(readDateFieldText(QStringLiteral("17/06/77")), QStringLiteral("17/06/77"));
}

struct YearCase {
    const char* shown;
    int firstEmpty;
};

TEST(DateFieldRule, FindsTheFirstEmptyYearPosition) {
    // Only positions 6 and 7 count, so an empty day and month still give -1. A text of seven
    // characters has nothing at position 7, which counts as empty.
    const YearCase cases[] = {
        {"17/06/77", -1}, {"__/__/77", -1}, {"17/06/_7", 6},
        {"17/06/7_", 7},  {"17/06/__", 6},  {"17/06/7", 7},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(firstEmptyYearPosition(QString::fromUtf8(c.shown)), c.firstEmpty);
    }
}

}  // namespace
}  // namespace kalimbra
