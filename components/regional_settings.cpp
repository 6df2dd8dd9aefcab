// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/regional_settings.h"

namespace kalimbra {

namespace {

// Gathers a locale's separators, currency symbol and short date format into one value. A date
// format not written wholly in numbers is replaced by the fallback.
const QString kFallbackDateFormat = QStringLiteral("dd/MM/yyyy");

// Day, month and year all written as numbers.
bool isNumericDateFormat(const QString& format) {
    // "d/M/yy" passes; "d MMM yyyy" names its month and "ddd dd/MM/yyyy" its weekday, so both
    // fail.
    return format.contains(QLatin1Char('d')) && format.contains(QLatin1Char('y')) &&
           format.count(QLatin1Char('M')) >= 1 && format.count(QLatin1Char('M')) <= 2 &&
           !format.contains(QLatin1String("ddd"));
}

QChar separatorOf(const QString& format) {
    for (const QChar c : format) {
        // Quotes enclose literal text in a format. "dd.MM.yyyy" gives '.', while "dd MM yyyy" has
        // only spaces and ends at '/'.
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            return c;
        }
    }
    return QLatin1Char('/');
}

}  // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale) {
    RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint().front();
    settings.thousandsSeparator = locale.groupSeparator();
    settings.currencySymbol = locale.currencySymbol();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    settings.shortDateFormat = isNumericDateFormat(format) ? format : kFallbackDateFormat;
    // Taken from the format kept, so the fallback brings its own '/'.
    settings.dateSeparator = separatorOf(settings.shortDateFormat);
    return settings;
}

}  // namespace kalimbra
