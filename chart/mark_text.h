// The value-box text of a bar by the pattern "#,##0.##": rounded to two
// decimals (halves away from zero), at least one integer digit, the integer
// digits grouped by three, one or two decimals only when the rounded value has
// a fractional part, a leading "-" for negative values.
#pragma once

#include <QString>

namespace kalimbra {

QString markText(double value, const QString& decimalSeparator, const QString& thousandsSeparator);

}  // namespace kalimbra
