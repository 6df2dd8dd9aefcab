// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/printed_chart.h"

namespace kalimbra {

// Starts from a default ChartStyle and overrides only what paper needs, so a field not set here
// keeps the chart's own default.
ChartStyle printedChartStyle(const RegionalSettings& settings) {
    ChartStyle style;
    style.background = QColor::fromRgba(DesignColour::kWhite);
    style.markBackground = QColor::fromRgba(DesignColour::kPaperMarkBackground);
    style.clipPoints = true;
    style.solidShading = true;
    style.setSeparators(settings);
    return style;
}

}  // namespace kalimbra
