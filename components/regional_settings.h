// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Our Qt layer in place of the component packs: the design vocabulary and its
// builder, flat fields, spin fields, the masked date field, pick list, picture
// button, shadowed label, link label, fading line, shaped and placed windows,
// the question and the general error box. It may use Qt, the X11 client library and
// the assessment; it knows nothing of the application's windows.
//
// This header: the user's regional settings, read once at start-up and handed
// to whoever needs them as a value.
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
