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
    QString shortDateFormat;  // a Qt date format with numeric day, month and year
    QChar dateSeparator;

    // A short date format that is not numeric (the C locale's "d MMM yyyy")
    // falls back to "dd/MM/yyyy".
    static RegionalSettings fromLocale(const QLocale& locale);

    char32_t decimalSeparatorCode() const { return decimalSeparator.unicode(); }
};

}  // namespace kalimbra
