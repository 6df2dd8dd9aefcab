// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The user's regional settings, read once at start-up and handed to whoever
// needs them as a value: the separators of figures and the short date format.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace kalimbra {

struct RegionalSettings {
    QChar decimalSeparator;
    QString thousandsSeparator;  // U+202F under French settings
    QString currencySymbol;
    QString shortDateFormat;  // day, month and year as digits between two date separators
    QChar dateSeparator;

    // The system's short date format when it is of that shape; otherwise
    // "dd/MM/yyyy" with the format's own separator (see short_date_format.h).
    static RegionalSettings fromLocale(const QLocale& locale);

    char32_t decimalSeparatorCode() const { return decimalSeparator.unicode(); }
};

}  // namespace kalimbra
