// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/first_line.h"

#include <gtest/gtest.h>

namespace kalimbra {
namespace {

// Checks that firstLine returns the text before the first line break, without the break itself.
// Carriage return, line feed, vertical tab, form feed and the Unicode breaks U+0085, U+2028 and
// U+2029 all end the line, whichever comes first.
struct FirstLineCase {
    const char* why;
    QString text;
    QString expected;
};

// A leading break gives an empty text; the function does not go on to the next line. The NUL case
// passes its length of 6, since otherwise the text would end after "90" and the test would prove
// nothing.
const FirstLineCase kFirstLineCases[] = {
    {"no line break: the whole text", u"BOULIMIC"_qs, u"BOULIMIC"_qs},
    {"CR LF", u"DUPONT\r\nJEAN"_qs, u"DUPONT"_qs},
    {"LF after a spreadsheet cell", u"81,8\n"_qs, u"81,8"_qs},
    {"CR alone", u"DUPONT\rJEAN"_qs, u"DUPONT"_qs},
    {"vertical tab", u"DUPONT\vJEAN"_qs, u"DUPONT"_qs},
    {"form feed", u"DUPONT\fJEAN"_qs, u"DUPONT"_qs},
    {"next line U+0085", u"DUPONT\u0085JEAN"_qs, u"DUPONT"_qs},
    {"line separator U+2028", u"DUPONT\u2028JEAN"_qs, u"DUPONT"_qs},
    {"paragraph separator U+2029", u"DUPONT\u2029JEAN"_qs, u"DUPONT"_qs},
    {"the first of several breaks", u"A\u2029B\nC"_qs, u"A"_qs},
    {"a leading break leaves nothing", u"\nDUPONT"_qs, QString()},
    {"empty", QString(), QString()},
    {"a tab is no line break", u"DE\tLA TOUR"_qs, u"DE\tLA TOUR"_qs},
    {"a NUL is no line break", QStringView(u"90\0XYZ", 6).toString(),
     QStringView(u"90\0XYZ", 6).toString()},
    {"a character outside the BMP is kept whole", u"\U0001F600\nX"_qs, u"\U0001F600"_qs},
};

TEST(FirstLine, EndsAtTheFirstLineBreak) {
    for (const FirstLineCase& c : kFirstLineCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(firstLine(c.text), c.expected);
    }
}

}  // namespace
}  // namespace kalimbra
