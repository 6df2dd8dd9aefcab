// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Paints the bar chart onto any paint device: the title; the bars as oblique
// three-dimensional blocks (front shaded from white to the bar's colour, as a
// gradient or in solid bands, top and side in the bar's own colour, no
// outline); no walls and no legend;
// the value axis with its labels and major ticks but no axis line, grid or
// minor ticks; each bar's label beneath it; a value box above each bar joined
// to it by a line. The widget calls it in paintEvent, the printed sheet on the
// printer.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "chart/bar_series.h"
#include "chart/chart_style.h"

class QPainter;

namespace kalimbra {

// Lays the chart out in `target` (logical pixels of the painter).
void paintChart(QPainter& painter, const QRectF& target, const ChartStyle& style,
                const QList<BarPoint>& points, const QString& title);

}  // namespace kalimbra
