// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The value-box text of a bar by the pattern "#,##0.##": rounded to two
// decimals (halves away from zero), at least one integer digit, the integer
// digits grouped by three, one or two decimals only when the rounded value has
// a fractional part, a leading "-" for negative values. The rounding works on
// the value's decimal form with 15 significant digits, so 1.005 gives 1,01; a
// value that rounds to zero is "0", without a sign.
#pragma once

#include <QString>

namespace kalimbra {

QString markText(double value, const QString& decimalSeparator, const QString& thousandsSeparator);

// The same pattern with up to `maxDecimals` decimals ("#,##0.###" for three),
// which the value axis uses for its labels.
QString groupedNumberText(double value, int maxDecimals, const QString& decimalSeparator,
                          const QString& thousandsSeparator);

}  // namespace kalimbra
