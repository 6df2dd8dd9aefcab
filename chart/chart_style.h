// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The settings the chart painter draws by. The defaults are those of the main
// window's chart; the printed sheet changes what differs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace kalimbra {

struct RegionalSettings;

struct ChartStyle {
    QColor background{255, 255, 255};
    QFont titleFont;  // Arial bold 16 px by default
    QColor titleColour{128, 0, 128};
    QFont labelFont;  // Arial 11 px: the axis labels and the value boxes
    QColor textColour{0, 0, 0};
    QColor seriesColour{100, 100, 0};  // a bar added without a colour of its own
    QColor markBackground{255, 255, 183};
    int markArrowLength = 20;  // pixels from the top of a bar to its value box
    double depthPercent = 15;  // depth of the three-dimensional view
    // Bars and their value boxes clipped to the plotting area.
    bool clipPoints = false;
    // Separators of the value-box texts ("#,##0.##").
    QString decimalSeparator = QStringLiteral(",");
    QString thousandsSeparator = QString(QChar(0x202F));

    ChartStyle();

    // The value boxes written with the user's separators.
    void setSeparators(const RegionalSettings& settings);
};

}  // namespace kalimbra
