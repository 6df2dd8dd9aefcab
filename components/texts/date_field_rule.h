// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The date-field rule of the masked date fields: three two-digit sub-fields
// separated by the date separator, eight characters in all, '_' marking an
// empty position. Pure functions, so the rule is tested without a window.
#pragma once

#include <QChar>
#include <QString>

namespace kalimbra {

inline constexpr QChar kEmptyDatePosition = QLatin1Char('_');
inline constexpr int kDateFieldLength = 8;
// The positions of the year's two digits in a fitted text.
inline constexpr int kFirstYearPosition = 6;

// A character a date field can take as its separator: a visible punctuation
// mark or symbol, so never a letter, digit, blank, '_' or invisible mark; not
// ';', which would end the field's input mask; and not U+FFFC, which a line
// edit shows as a blank.
bool isDateFieldSeparator(QChar c);

// Fits a text put into a date field: sub-fields right-aligned (padded in front
// with '_', an over-long one keeps its last two characters), a missing
// separator appended, every blank that is not a separator turned into '_'.
QString fitDateFieldText(const QString& text, QChar separator);

// A pasted text fitted the same way, once trimmed; any character other than an
// ASCII digit in a digit position then becomes '_', so the field keeps its
// shape whatever the clipboard holds.
QString fitPastedDateText(const QString& text, QChar separator);

// The field's text as other parts read it: each '_' read as a blank.
QString readDateFieldText(const QString& shown);

// The check of an edited field: both year positions hold digits. Returns the
// first year position that does not, or -1 when the year is complete.
int firstEmptyYearPosition(const QString& shown);

}  // namespace kalimbra
