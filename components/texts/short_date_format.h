// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The short date format the date fields are written with, taken from the
// system's: kept when it is day, month and year as digits, each once, between
// one and the same separator and nothing else; otherwise day/month/four-digit
// year with the separator the system's format puts between its fields, or '/'.
// Pure functions on the format text, so any system format is tested without
// its locale.
#pragma once

#include <QChar>
#include <QString>

namespace kalimbra {

struct ShortDateFormat {
    QString format;  // a Qt date format
    QChar separator;
};

ShortDateFormat numericShortDateFormat(const QString& systemFormat);

}  // namespace kalimbra
