// The date-field rule of the masked date fields: three two-digit sub-fields
// separated by the date separator, eight characters in all, '_' marking an
// empty position. Pure functions, so the rule is tested without a window.
#pragma once

#include <QChar>
#include <QString>

namespace kalimbra {

inline constexpr QChar kEmptyDatePosition = QLatin1Char('_');

// Fits a text put into a date field: sub-fields right-aligned (padded in front
// with '_', an over-long one keeps its last two characters), a missing
// separator appended, every blank that is not a separator turned into '_'.
QString fitDateFieldText(const QString& text, QChar separator);

// The field's text as other parts read it: each '_' read as a blank.
QString readDateFieldText(const QString& shown);

}  // namespace kalimbra
