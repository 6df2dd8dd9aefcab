// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Shared by the chart's widget tests: the sample bars, fonts as the
// application maps them, rendering the chart to an image and reading colours.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "chart/bar_series.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_style.h"

namespace kalimbra::test {

inline const QColor kMauve(126, 93, 126);
inline const QColor kOrange(255, 128, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kMagenta(255, 0, 255);  // never drawn by the chart
inline const QString kSampleTitle = QStringLiteral("BOULIMIC Maxime");

inline QList<BarPoint> sampleBars() {
    return {{0, 81.8, QStringLiteral("ACTUEL"), kMauve},
            {1, 62.75, QStringLiteral("IDEAL"), kOrange}};
}

inline QList<BarPoint> negativeBars() {
    return {{0, 0, QStringLiteral("ACTUEL"), kMauve}, {1, -62.5, QStringLiteral("IDEAL"), kOrange}};
}

inline ChartStyle printedStyle() {
    ChartStyle style;
    style.markBackground = QColor(255, 255, 128);
    style.clipPoints = true;
    style.solidShading = true;
    return style;
}

// The chart painted into `target` on a magenta image, with the painter scaled
// by `scale`, and the layout it was painted by.
struct Rendered {
    QImage image;
    ChartLayout layout;
    double scale = 1;

    QColor at(QPointF logical) const {
        const QPointF p = logical * scale;
        return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
    }
};

inline Rendered render(const QRectF& target, const ChartStyle& style, const QList<BarPoint>& points,
                       const QString& title, double scale = 1, QSize imageSize = {}) {
    if (imageSize.isEmpty()) {
        imageSize =
            QSize(int(std::ceil(target.right() * scale)), int(std::ceil(target.bottom() * scale)));
    }
    Rendered rendered{QImage(imageSize, QImage::Format_RGB32), {}, scale};
    rendered.image.fill(kMagenta);
    QPainter painter(&rendered.image);
    painter.scale(scale, scale);
    paintChart(painter, target, style, points, title);
    painter.end();
    rendered.layout = layoutChart(target, style, points, &rendered.image);
    return rendered;
}

inline Rendered renderSample(const ChartStyle& style = ChartStyle()) {
    return render(QRectF(0, 0, 340, 251), style, sampleBars(), kSampleTitle);
}

// The largest difference of one channel.
inline int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

inline QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

inline bool isDark(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) < 100;
}

// A point inside the top face and one inside the right face of a bar.
inline QPointF topFacePoint(const BarGeometry& bar, double depth) {
    return {bar.front.left() + bar.front.width() / 4 + depth / 2, bar.front.top() - depth / 2};
}
inline QPointF sideFacePoint(const BarGeometry& bar, double depth) {
    return {bar.front.right() + depth / 2, bar.front.center().y() - depth / 2};
}

}  // namespace kalimbra::test
