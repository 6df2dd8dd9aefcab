// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Where the chart painter puts everything: the geometry of the chart in its
// target rectangle, worked out from the target, the style, the points and the
// fonts' measures. The painter draws it; tests read it to know where to look.
#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "chart/bar_series.h"
#include "chart/chart_style.h"
#include "chart/value_axis.h"

class QPaintDevice;

namespace kalimbra {

struct BarGeometry {
    QColor colour;         // the point's own colour, or the series colour
    QRectF front;          // the front face, from the zero line to the value
    QPolygonF topAndSide;  // the top and right faces as one outline; empty without depth
    QLineF arrow;          // from the bar's end to its value box
    QRectF markBox;        // above a bar of zero or more, below a negative one
    QString markText;
    QRectF labelBox;  // the bar's label beneath the value axis
    QString label;
};

struct AxisLabel {
    double y;
    QString text;
};

struct ChartLayout {
    QRectF titleBox;
    // The three-dimensional box with room for the value boxes; clipPoints
    // clips the bars and their boxes to it.
    QRectF plotArea;
    QRectF frontPlane;  // the box's front face, which the axes border
    double depth = 0;   // how far the box reaches right and up behind its front
    double zeroY = 0;
    AxisRange axis{0, 1, 1};
    QList<AxisLabel> valueLabels;  // empty when there are no bars
    QRectF valueLabelColumn;       // where the value labels stand, right-aligned
    double tickLength = 0;         // the value ticks end at frontPlane.left()
    QList<BarGeometry> bars;       // in ascending x
};

// `device` gives the fonts' measures (nullptr: the screen's).
ChartLayout layoutChart(const QRectF& target, const ChartStyle& style,
                        const QList<BarPoint>& points, const QPaintDevice* device);

}  // namespace kalimbra
