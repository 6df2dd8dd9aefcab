// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/text_fitting.h"

#include <gtest/gtest.h>

#include <QFont>

namespace kalimbra {
namespace {

// One pixel per character: a text of n characters is n + 1 pixels wide.
double oneEach(const QString& text) {
    return static_cast<double>(text.size());
}

QString fitOneEach(const char* text, int boxWidth) {
    return fitLine(QString::fromUtf8(text), boxWidth, oneEach);
}

QFont arial(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

struct SplitCase {
    const char* text;
    QList<QString> words;
};

TEST(SplitWords, BlankAndHyphenStayWithTheWordBefore) {
    const SplitCase cases[] = {
        {"", {}},
        {"BOULIMIC", {"BOULIMIC"}},
        {"DE LA FONTAINE", {"DE ", "LA ", "FONTAINE"}},
        {"Jean-Pierre", {"Jean-", "Pierre"}},
        {"-62,5", {"-", "62,5"}},
        {"a  b", {"a ", " ", "b"}},
        {"fin ", {"fin "}},
        {"a--b", {"a-", "-", "b"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitWords(QString::fromUtf8(c.text)), c.words);
    }
}

struct FitCase {
    const char* what;
    const char* text;
    int boxWidth;
    const char* line;
};

// With one pixel per character the boundaries of the rule show exactly.
TEST(FitLine, FollowsTheRuleAtItsBoundaries) {
    const FitCase cases[] = {
        {"empty text", "", 5, ""},
        {"width equal to the box fits", "abcd", 5, "abcd"},
        {"words go on while the line fits", "ab cd", 7, "ab cd"},
        {"the word that does not fit ends the line", "ab cd", 5, "ab "},
        {"a later short word is not taken", "ab cdef g", 6, "ab "},
        {"a lone word too wide is cut below the box", "abcdef", 5, "abc"},
        {"its trailing blank can make a first word too wide", "abcd efgh", 5, "abc"},
        {"a first word that fits exactly is kept whole", "abc def", 5, "abc "},
        {"a minus sign is a word of its own", "-62,5", 3, "-"},
        {"a hyphen stays on the line", "Jean-Pierre", 7, "Jean-"},
        {"a box narrower than any character prints nothing", "abc", 1, ""},
        {"a line feed ends the line", "ab\ncd", 9, "ab"},
        {"so does a carriage return", "ab cd\r\nef", 9, "ab cd"},
        {"so does a line separator", "ab\u2028cd", 9, "ab"},
        {"a text starting with a line break prints nothing", "\nabc", 9, ""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitOneEach(c.text, c.boxWidth), QString::fromUtf8(c.line));
    }
}

TEST(FitLine, NeverCutsInsideALetter) {
    // "e" followed by a combining acute accent: one letter of two code units.
    const QString text = QStringLiteral("ae\u0301b");
    EXPECT_EQ(fitLine(text, 4, oneEach), QStringLiteral("a"));
}

// Zero-width characters before a wide run: the cut is the same as the rule's
// one-prefix-after-another reading gives, however long the word.
TEST(FitLine, CutsALongWordOfZeroWidthCharacters) {
    const QString word = QString(5000, QChar(0x200B)) + QString(40, QLatin1Char('W'));
    const auto width = [](const QString& part) {
        return double(part.count(QLatin1Char('W')) * 10);
    };
    EXPECT_EQ(fitLine(word, 49, width), QString(5000, QChar(0x200B)) + QStringLiteral("WWWW"));
}

// The sheet's value boxes: Arial 12 pt bold at 96 dpi, 16 pixels.
TEST(FitLine, ValueBoxesOfTheSheet) {
    const FitCase cases[] = {
        {"the ratio is cut to its 49 px box", "1,30358565737052", 49, "1,303"},
        {"a negative value too wide shows the minus alone", "-62,5000000001", 65, "-"},
        {"a negative value that fits is printed whole", "-62,5", 65, "-62,5"},
        {"a name of several words keeps those that fit", "DE LA FONTAINE MONTGOLFIER", 201,
         "DE LA FONTAINE "},
        {"the sample name fits", "BOULIMIC", 201, "BOULIMIC"},
        {"an empty field prints an empty box", "", 201, ""},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fitLine(QString::fromUtf8(c.text), c.boxWidth, arial(16, true)),
                  QString::fromUtf8(c.line));
    }
}

}  // namespace
}  // namespace kalimbra
