// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Any text put into or pasted into a date field, under the date separator of
// any locale Qt knows. The first byte picks the separator, the second how the
// rest is read (UTF-8, or raw UTF-16 with lone surrogates). The field always
// shows eight characters with the separators at 2 and 5; a paste leaves only
// ASCII digits and '_' in the digit positions; the read-back turns each '_'
// into a blank and touches nothing else; fitting a fitted text changes nothing.
// The same text read as a system's short date format gives a format that is
// kept as it is, whose date fits the field with its separator in place.
#include <QDate>
#include <QLocale>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "components/texts/date_field_rule.h"
#include "components/texts/regional_settings.h"
#include "components/texts/short_date_format.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_text_input.h"

namespace {

using kalimbra::kDateFieldLength;
using kalimbra::kEmptyDatePosition;
using kalimbra::fuzzing::check;
using kalimbra::fuzzing::textFrom;

// The date separators the regional settings can hand to a date field.
const std::vector<QChar>& dateSeparators() {
    static const std::vector<QChar> separators = [] {
        QSet<QChar> found{QLatin1Char('/')};
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            found.insert(kalimbra::RegionalSettings::fromLocale(locale).dateSeparator);
        }
        std::vector<QChar> sorted(found.begin(), found.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return separators;
}

bool isDigitPosition(qsizetype position) {
    return position != 2 && position != 5;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

void checkShape(const QString& shown, QChar separator) {
    check(shown.size() == kDateFieldLength);
    check(shown[2] == separator && shown[5] == separator);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        check(!isDigitPosition(i) || shown[i] != QLatin1Char(' '));
    }
}

void checkReadBack(const QString& shown) {
    const QString read = kalimbra::readDateFieldText(shown);
    check(read.size() == shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        check(read[i] == (shown[i] == kEmptyDatePosition ? QLatin1Char(' ') : shown[i]));
    }
}

void checkShortDateFormat(const QString& systemFormat) {
    const kalimbra::ShortDateFormat date = kalimbra::numericShortDateFormat(systemFormat);
    check(kalimbra::isDateFieldSeparator(date.separator));
    const kalimbra::ShortDateFormat again = kalimbra::numericShortDateFormat(date.format);
    check(again.format == date.format && again.separator == date.separator);
    const QString shown =
        kalimbra::fitDateFieldText(QDate(2024, 3, 5).toString(date.format), date.separator);
    checkShape(shown, date.separator);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        check(!isDigitPosition(i) || isAsciiDigit(shown[i]) || shown[i] == kEmptyDatePosition);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::vector<QChar>& separators = dateSeparators();
    const QChar separator = separators[data[0] % separators.size()];
    const QString text = textFrom(data + 2, size - 2, (data[1] & 1) != 0);

    const QString fitted = kalimbra::fitDateFieldText(text, separator);
    checkShape(fitted, separator);
    checkReadBack(fitted);
    check(kalimbra::fitDateFieldText(fitted, separator) == fitted);

    const QString pasted = kalimbra::fitPastedDateText(text, separator);
    checkShape(pasted, separator);
    for (qsizetype i = 0; i < pasted.size(); ++i) {
        check(!isDigitPosition(i) || isAsciiDigit(pasted[i]) || pasted[i] == kEmptyDatePosition);
    }
    checkReadBack(pasted);
    check(kalimbra::fitDateFieldText(pasted, separator) == pasted);
    check(kalimbra::fitPastedDateText(pasted, separator) == pasted);

    checkShortDateFormat(text);

    // The year check reads any text, however short, and names a year position.
    const int year = kalimbra::firstEmptyYearPosition(text);
    check(year == -1 || year == 6 || year == 7);
    return 0;
}
