// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/chart_painter.h"

#include <QLinearGradient>
#include <QPainter>

#include "chart/chart_layout.h"
#include "components/pictures/solid_bands.h"

namespace kalimbra {
namespace {

// Like the other helpers here, sets the font and pen it needs and leaves them set; paintChart
// restores the caller's at the end.
void paintTitle(QPainter& painter, const ChartLayout& layout, const ChartStyle& style,
                const QString& title) {
    painter.setFont(style.titleFont);
    painter.setPen(style.titleColour);
    painter.drawText(layout.titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title);
}

void paintValueAxis(QPainter& painter, const ChartLayout& layout, const ChartStyle& style) {
    painter.setFont(style.labelFont);
    painter.setPen(QPen(style.textColour, 1));
    const double axisX = layout.frontPlane.left();
    const QRectF& column = layout.valueLabelColumn;
    for (const AxisLabel& label : layout.valueLabels) {
        // Half a pixel down centres the one-pixel pen on a pixel row: for a label at y 40 the line
        // runs at 40.5 and covers 40 to 41.
        painter.drawLine(QLineF(axisX - layout.tickLength, label.y + 0.5, axisX, label.y + 0.5));
        // The box is twice the column's height and centred on the label's y: with a height of 12
        // and y 40 it spans 28 to 52, so the text centres on its tick.
        const QRectF box(column.left(), label.y - column.height(), column.width(),
                         2 * column.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, label.text);
    }
}

void paintBottomAxis(QPainter& painter, const ChartLayout& layout, const ChartStyle& style) {
    painter.setFont(style.labelFont);
    painter.setPen(QPen(style.textColour, 1));
    const double y = layout.frontPlane.bottom() + 0.5;
    painter.drawLine(QLineF(layout.frontPlane.left(), y, layout.frontPlane.right(), y));
    for (const BarGeometry& bar : layout.bars) {
        const double x = bar.labelBox.center().x();
        painter.drawLine(QLineF(x, y, x, y + layout.tickLength));
        painter.drawText(bar.labelBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         bar.label);
    }
}

// Each band reaches the front's bottom and the next is painted over it: a
// renderer that antialiases (a PDF viewer's) shows no seam between two.
void paintSolidFront(QPainter& painter, const QRectF& front, const QGradientStops& shading) {
    for (const SolidBand& band : solidBands(shading)) {
        // A band's start is a fraction of the front's height: with the top at 20 and a height of
        // 100, 0.25 gives 45. Bands must come in ascending start, or an earlier one would cover a
        // later one.
        const double top = front.top() + band.start * front.height();
        painter.fillRect(QRectF(QPointF(front.left(), top), front.bottomRight()), band.colour);
    }
}

// Shades the front from white at its top to the bar's colour at its bottom, then fills the top and
// side in the plain colour. Only that slanted outline is antialiased; the hint is turned off again
// so that later boxes and lines stay sharp.
void paintBar(QPainter& painter, const BarGeometry& bar, bool solidShading) {
    QLinearGradient gradient(bar.front.topLeft(), bar.front.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, bar.colour);
    painter.setPen(Qt::NoPen);
    if (solidShading) {
        paintSolidFront(painter, bar.front, gradient.stops());
    } else {
        painter.fillRect(bar.front, gradient);
    }
    painter.setBrush(bar.colour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolygon(bar.topAndSide);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintMark(QPainter& painter, const BarGeometry& bar, const ChartStyle& style) {
    // The arrow as a one-pixel-wide strip: exactly its length on any device.
    painter.fillRect(QRectF(bar.arrow.p1(), bar.arrow.p2()).normalized().adjusted(0, 0, 1, 0),
                     style.textColour);
    painter.setPen(QPen(style.textColour, 1));
    painter.fillRect(bar.markBox, style.markBackground);
    // paintBar leaves the bar's colour as brush, which drawRect would otherwise fill over the
    // background just painted.
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen's width, the outline stays inside the box.
    painter.drawRect(bar.markBox.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(style.labelFont);
    painter.drawText(bar.markBox, Qt::AlignCenter | Qt::TextSingleLine, bar.markText);
}

}  // namespace

void paintChart(QPainter& painter, const QRectF& target, const ChartStyle& style,
                const QList<BarPoint>& points, const QString& title) {
    const ChartLayout layout = layoutChart(target, style, points, painter.device());
    painter.save();
    painter.fillRect(target, style.background);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintTitle(painter, layout, style, title);
    if (!layout.bars.isEmpty()) {
        paintValueAxis(painter, layout, style);
        paintBottomAxis(painter, layout, style);
    }
    // Set after the title and axes, which may lie outside the plot area and would be cut.
    // Intersecting keeps any clip the caller had set.
    if (style.clipPoints) {
        painter.setClipRect(layout.plotArea, Qt::IntersectClip);
    }
    for (const BarGeometry& bar : layout.bars) {
        paintBar(painter, bar, style.solidShading);
    }
    // A second loop, so that the depth faces of a neighbouring bar cannot cover a mark.
    for (const BarGeometry& bar : layout.bars) {
        paintMark(painter, bar, style);
    }
    painter.restore();
}

}  // namespace kalimbra
