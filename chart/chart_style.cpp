// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/chart_style.h"

#include "components/design/design_font.h"
#include "components/texts/regional_settings.h"

namespace kalimbra {

// Sets the default fonts and takes over the user's separators for the value boxes; the other
// defaults are the member initialisers in the header.
ChartStyle::ChartStyle()
    : titleFont(designFont("Arial", 16, true)), labelFont(designFont("Arial", 11, false)) {}

void ChartStyle::setSeparators(const RegionalSettings& settings) {
    decimalSeparator = QString(settings.decimalSeparator);
    thousandsSeparator = settings.thousandsSeparator;
}

}  // namespace kalimbra
