// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the settings of the sheet's chart.
//
// This header: the chart style the sheet prints its bars with: the main
// chart's, with light-yellow value boxes, drawing clipped to the plotting
// area, the regional separators in the value boxes, and the bars shaded in
// solid bands, which every print engine keeps as vectors.
#pragma once

#include <QString>

#include "chart/chart_style.h"
#include "components/texts/regional_settings.h"

namespace kalimbra {

// The printed chart has no visible title.
inline const QString kPrintedChartTitle = QStringLiteral(" ");

ChartStyle printedChartStyle(const RegionalSettings& settings);

}  // namespace kalimbra
