// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/regional_settings.h"

#include "components/texts/short_date_format.h"

namespace kalimbra {

// Copies the number separators and currency symbol from a locale, and reduces its short date
// format to a numeric one.
RegionalSettings RegionalSettings::fromLocale(const QLocale& locale) {
    RegionalSettings settings;
    settings.decimalSeparator = locale.decimalPoint().front();
    settings.thousandsSeparator = locale.groupSeparator();
    settings.currencySymbol = locale.currencySymbol();
    // Format and separator come from one result, so they agree even when the fallback format
    // replaces the locale's.
    const ShortDateFormat date = numericShortDateFormat(locale.dateFormat(QLocale::ShortFormat));
    settings.shortDateFormat = date.format;
    settings.dateSeparator = date.separator;
    return settings;
}

}  // namespace kalimbra
