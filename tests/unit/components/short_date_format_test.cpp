// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include "components/texts/short_date_format.h"

namespace kalimbra {
namespace {

// Feeds system short date formats to numericShortDateFormat and checks the format and the
// separator it returns. A row holds the incoming format, the expected one and the expected
// separator. The formats are narrow strings in UTF-8, so that marks and no-break spaces can be
// written as byte escapes.
struct FormatCase {
    const char* why;
    const char* systemFormat;
    const char* format;
    char16_t separator;
};

// The rows at the top come back unchanged, as they hold only numeric fields between two equal
// separators. Other formats are replaced by day/month/year with four year digits, whatever their
// own order was: "yyyy. MM. dd." gives "dd.MM.yyyy". The separator survives when the format uses a
// single usable one; "dd/MM yyyy" mixes two, so it gets the slash.
const FormatCase kFormatCases[] = {
    {"French", "dd/MM/yyyy", "dd/MM/yyyy", u'/'},
    {"American month first, no leading zeros", "M/d/yy", "M/d/yy", u'/'},
    {"year first with dashes", "yyyy-MM-dd", "yyyy-MM-dd", u'-'},
    {"German", "dd.MM.yy", "dd.MM.yy", u'.'},
    {"a mask character as separator", "dd\\MM\\yyyy", "dd\\MM\\yyyy", u'\\'},
    {"literal text after the year", "d.MM.yy '\xD0\xB3'.", "dd.MM.yyyy", u'.'},
    {"blanks after the separators, a dot at the end", "yyyy. MM. dd.", "dd.MM.yyyy", u'.'},
    {"short fields with blanks and dots", "yy. M. d.", "dd.MM.yyyy", u'.'},
    {"right-to-left marks before the separators", "d\xE2\x80\x8F/M\xE2\x80\x8F/yyyy", "dd/MM/yyyy",
     u'/'},
    {"left-to-right marks", "dd\xE2\x80\x8E.MM\xE2\x80\x8E.yyyy", "dd.MM.yyyy", u'.'},
    {"a quoted separator", "dd'-'MM'-'yyyy", "dd-MM-yyyy", u'-'},
    {"month name", "d MMM yyyy", "dd/MM/yyyy", u'/'},
    {"weekday in front", "ddd dd.MM.yyyy", "dd/MM/yyyy", u'/'},
    {"two different separators", "dd/MM yyyy", "dd/MM/yyyy", u'/'},
    {"two characters between the fields", "dd.-MM.-yyyy", "dd/MM/yyyy", u'/'},
    {"blanks as separators", "dd MM yyyy", "dd/MM/yyyy", u'/'},
    {"no-break spaces as separators", "dd\xC2\xA0MM\xC2\xA0yyyy", "dd/MM/yyyy", u'/'},
    {"no separator", "ddMMyyyy", "dd/MM/yyyy", u'/'},
    {"an empty position as separator", "dd_MM_yyyy", "dd/MM/yyyy", u'/'},
    {"a semicolon would end the field's mask", "dd;MM;yyyy", "dd/MM/yyyy", u'/'},
    {"a quoted letter as separator", "dd'x'MM'x'yyyy", "dd/MM/yyyy", u'/'},
    {"a quote as separator", "dd''MM''yyyy", "dd/MM/yyyy", u'/'},
    {"a field twice", "dd/MM/dd", "dd/MM/yyyy", u'/'},
    {"no year", "dd.MM", "dd.MM.yyyy", u'.'},
    {"one-letter year", "d.M.y", "dd.MM.yyyy", u'.'},
    {"three-letter year", "d-M-yyy", "dd-MM-yyyy", u'-'},
    {"empty", "", "dd/MM/yyyy", u'/'},
};

TEST(ShortDateFormat, KeepsOnlyDigitsBetweenOneSeparator) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.why);
        const ShortDateFormat date = numericShortDateFormat(QString::fromUtf8(c.systemFormat));
        // The conversion to std::string makes this a comparison of contents; two char pointers
        // would be compared by address. The separator is checked on its own because it is returned
        // beside the format and has to agree with it.
        EXPECT_EQ(date.format.toStdString(), c.format);
        EXPECT_EQ(date.separator, QChar(c.separator));
    }
}

}  // namespace
}  // namespace kalimbra
