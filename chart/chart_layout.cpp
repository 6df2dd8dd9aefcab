// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/chart_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "chart/mark_text.h"

namespace kalimbra {
namespace {

// Works out the chart's geometry in an order where each step feeds the next. The fonts' heights
// fix the plot's top and bottom, the height left for the bars goes into choosing the value axis,
// and the widest axis label decides where the front plane starts. The bars then share that plane's
// width in equal slots. The zero line, tick labels and bars all take their y from the same
// ValueScale, so they line up to the pixel.
constexpr double kMargin = 6;      // around the whole chart
constexpr double kTitleGap = 4;    // between the title and the plot
constexpr double kTickLength = 4;  // major ticks of both axes
constexpr double kLabelGap = 2;    // between a tick and its label
constexpr double kBarWidth = 0.7;  // of a bar's slot
constexpr double kMarkPadX = 3;    // text to value-box border
constexpr double kMarkPadY = 1;
constexpr double kRecession = 0.5;  // drawn length of the depth

QFontMetricsF metrics(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The list comes in by value, so the caller's order stays as it was. The stable sort keeps points
// of equal x in their given order.
QList<BarPoint> inAscendingX(QList<BarPoint> points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const BarPoint& a, const BarPoint& b) { return a.x < b.x; });
    return points;
}

// Maps values onto the value axis, which runs from `bottom` up to `top`.
struct ValueScale {
    AxisRange axis;
    double top;
    double bottom;

    // Screen y grows downwards: with axis 0 to 100, top 50 and bottom 250, the value 50 gives 150.
    // An axis of zero length yields no finite fraction and falls back to the bottom. The clamp
    // stops far-off values one axis length beyond either end, so 1000 gives -150.
    double y(double value) const {
        double fraction = (value - axis.minimum) / (axis.maximum - axis.minimum);
        if (!std::isfinite(fraction)) {
            fraction = 0;
        }
        return std::round(bottom - std::clamp(fraction, -1.0, 2.0) * (bottom - top));
    }
};

// Walks round both faces as one six-cornered outline that ends at the front's top right corner,
// where they meet. The minus sign in the offset sends the back edge upwards.
QPolygonF topAndSide(const QRectF& front, double depth) {
    if (depth <= 0) {
        return {};
    }
    const QPointF back(depth, -depth);
    return QPolygonF({front.topLeft(), front.topLeft() + back, front.topRight() + back,
                      front.bottomRight() + back, front.bottomRight(), front.topRight()});
}

QRectF centredBox(const QFontMetricsF& fm, const QString& text, double centreX, double top) {
    const double width = std::ceil(fm.horizontalAdvance(text)) + 2 * kMarkPadX;
    const double height = std::ceil(fm.height()) + 2 * kMarkPadY;
    return QRectF(std::round(centreX - width / 2), top, width, height);
}

BarGeometry barGeometry(const BarPoint& point, double centreX, double width,
                        const ValueScale& scale, double depth, const ChartStyle& style,
                        const QFontMetricsF& fm) {
    BarGeometry bar;
    bar.colour = point.colour.isValid() ? point.colour : style.seriesColour;
    const double left = std::round(centreX - width / 2);
    const double right = std::round(centreX + width / 2);
    const double zero = scale.y(0);
    // A value that is not a number draws no height.
    const double end = std::isfinite(point.value) ? scale.y(point.value) : zero;
    // A negative value ends below the zero line, so the two y values are put in order to keep the
    // height from turning negative.
    bar.front = QRectF(QPointF(left, std::min(zero, end)), QPointF(right, std::max(zero, end)));
    bar.topAndSide = topAndSide(bar.front, depth);
    bar.markText = markText(point.value, style.decimalSeparator, style.thousandsSeparator);
    const double markHeight = std::ceil(fm.height()) + 2 * kMarkPadY;
    // NaN fails this test, so its box goes below the zero line.
    if (point.value >= 0) {
        // The arrow starts at the centre of the top face, half the depth right of and above the
        // front edge's middle: a front from x 40 to 60 with its top at 100 and depth 10 gives (55,
        // 95).
        const QPointF anchor(std::round((left + right + depth) / 2),
                             std::round(bar.front.top() - depth / 2));
        const QPointF boxBottom = anchor - QPointF(0, style.markArrowLength);
        bar.arrow = QLineF(anchor, boxBottom);
        bar.markBox = centredBox(fm, bar.markText, anchor.x(), boxBottom.y() - markHeight);
    } else {
        const QPointF anchor(std::round((left + right) / 2), bar.front.bottom());
        const QPointF boxTop = anchor + QPointF(0, style.markArrowLength);
        bar.arrow = QLineF(anchor, boxTop);
        bar.markBox = centredBox(fm, bar.markText, anchor.x(), boxTop.y());
    }
    bar.label = point.label;
    return bar;
}

}  // namespace

ChartLayout layoutChart(const QRectF& target, const ChartStyle& style,
                        const QList<BarPoint>& points, const QPaintDevice* device) {
    const QFontMetricsF titleMetrics = metrics(style.titleFont, device);
    const QFontMetricsF fm = metrics(style.labelFont, device);
    const double labelHeight = std::ceil(fm.height());
    const double markSpace = style.markArrowLength + labelHeight + 2 * kMarkPadY;

    ChartLayout layout;
    layout.tickLength = kTickLength;
    layout.titleBox = QRectF(target.left(), target.top() + kMargin, target.width(),
                             std::ceil(titleMetrics.height()));
    const double plotTop = std::round(layout.titleBox.bottom() + kTitleGap);
    const double plotBottom =
        std::round(target.bottom() - kMargin - labelHeight - kLabelGap - kTickLength);
    // The depth recedes at 45 degrees and, as in any oblique view, at half its length.
    layout.depth =
        std::round(std::max(0.0, plotBottom - plotTop) * style.depthPercent / 100 * kRecession);

    QList<double> values;
    for (const BarPoint& point : points) {
        values.append(point.value);
    }
    const bool anyNegative =
        std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
    // The range 0 to 1 only holds the place until the next statement, which needs top and bottom
    // to know the height. Room for a value box is kept below only when a negative bar hangs one
    // there.
    ValueScale scale{
        {0, 1, 1}, plotTop + layout.depth + markSpace, plotBottom - (anyNegative ? markSpace : 0)};
    scale.axis = automaticAxisRange(values, std::max(1.0, scale.bottom - scale.top), labelHeight);
    layout.axis = scale.axis;
    layout.zeroY = scale.y(0);

    double labelWidth = 0;
    if (!points.isEmpty()) {
        const int decimals = axisDecimals(scale.axis);
        for (double tick : axisTicks(scale.axis)) {
            const QString text =
                groupedNumberText(tick, decimals, style.decimalSeparator, style.thousandsSeparator);
            layout.valueLabels.append({scale.y(tick), text});
            labelWidth = std::max(labelWidth, std::ceil(fm.horizontalAdvance(text)));
        }
    }
    const double axisX = std::round(target.left() + kMargin + labelWidth + kLabelGap + kTickLength);
    layout.valueLabelColumn =
        QRectF(target.left() + kMargin, plotTop, labelWidth, plotBottom - plotTop);
    // In a target too narrow for the labels the right edge stops at the axis, so the width becomes
    // zero and not negative.
    layout.plotArea = QRectF(QPointF(axisX, plotTop),
                             QPointF(std::max(axisX, target.right() - kMargin), plotBottom));
    layout.frontPlane =
        QRectF(QPointF(axisX, plotTop + layout.depth),
               QPointF(std::max(axisX, layout.plotArea.right() - layout.depth), plotBottom));

    const QList<BarPoint> ordered = inAscendingX(points);
    // Here x decides the order, not the spacing. A plane 300 wide with three bars gives slots of
    // 100, centres at 50, 150 and 250, and bars 70 wide. The minimum of 1 avoids dividing by zero
    // without points.
    const double slot = layout.frontPlane.width() / std::max<qsizetype>(1, ordered.size());
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const double centreX = layout.frontPlane.left() + slot * (double(i) + 0.5);
        BarGeometry bar =
            barGeometry(ordered[i], centreX, slot * kBarWidth, scale, layout.depth, style, fm);
        bar.labelBox = QRectF(layout.frontPlane.left() + slot * double(i),
                              plotBottom + kTickLength + kLabelGap, slot, labelHeight);
        layout.bars.append(bar);
    }
    return layout;
}

}  // namespace kalimbra
