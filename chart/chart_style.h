// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The settings the chart painter draws by. The defaults are those of the main
// window's chart; the printed sheet changes what differs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "components/design/design_row.h"

namespace kalimbra {

struct RegionalSettings;

struct ChartStyle {
    QColor background = QColor::fromRgba(DesignColour::kWhite);
    QFont titleFont;  // Arial bold 16 px by default
    QColor titleColour = QColor::fromRgba(DesignColour::kChartTitle);
    QFont labelFont;  // Arial 11 px: the axis labels and the value boxes
    QColor textColour = QColor::fromRgba(DesignColour::kBlack);
    QColor seriesColour = QColor::fromRgba(DesignColour::kUncolouredBar);
    QColor markBackground = QColor::fromRgba(DesignColour::kScreenMarkBackground);
    int markArrowLength = 20;  // pixels from the top of a bar to its value box
    double depthPercent = 15;  // depth of the three-dimensional view
    // Bars and their value boxes clipped to the plotting area.
    bool clipPoints = false;
    // The bars' fronts shaded in solid bands within a level of the gradient,
    // for print engines that would send a gradient as a picture.
    bool solidShading = false;
    // Separators of the value-box texts ("#,##0.##").
    QString decimalSeparator = QStringLiteral(",");
    QString thousandsSeparator = QString(QChar(0x202F));

    ChartStyle();

    // The value boxes written with the user's separators.
    void setSeparators(const RegionalSettings& settings);
};

}  // namespace kalimbra
