// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/window_shape.h"

#include <QList>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kalimbra {

namespace {

// The pixels left out at each end of a row whose centre lies `fromEdge`
// pixels inside the top or bottom edge, for corner radii `rx` and `ry`.
int cornerInset(double fromEdge, double rx, double ry) {
    // Height of the row's centre above the ellipse's centre line; at zero or below, the row is
    // past the corner and keeps its full width.
    const double dy = ry - fromEdge;
    if (rx <= 0.0 || dy <= 0.0) {
        return 0;
    }
    const double t = dy / ry;
    // Half the ellipse's width at this row. With radii of 10 and fromEdge 0.5, dy is 9.5 and the
    // half chord about 3.12, so the curve starts at 6.88: pixel 6, centred at 6.5, is left out and
    // the inset is 7.
    const double halfChord = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
    // The first pixel whose centre lies at or beyond the ellipse's outline.
    return std::max(0, static_cast<int>(std::ceil(rx - halfChord - 0.5)));
}

}  // namespace

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight) {
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    const int width = right - left;
    const int height = bottom - top;
    if (width == 0 || height == 0) {
        return {};
    }
    // Clamped before halving, so the two corners on a side never overlap and a negative size
    // counts as 0. Halving as a double keeps the half pixel of odd sizes.
    const double rx = std::clamp(ellipseWidth, 0, width) / 2.0;
    const double ry = std::clamp(ellipseHeight, 0, height) / 2.0;
    const bool rounded = rx > 0.0 && ry > 0.0;

    QList<QRect> bands;
    int bandTop = 0;
    // No real inset is negative, so -1 means no band is open and row 0 starts the first one.
    int bandInset = -1;
    auto closeBand = [&](int rowEnd) {
        // A row whose insets meet holds no pixel and is dropped: in a 2x10 rectangle with a 2x10
        // ellipse, row 0 has inset 1.
        if (bandInset >= 0 && 2 * bandInset < width) {
            bands.append(
                QRect(left + bandInset, top + bandTop, width - 2 * bandInset, rowEnd - bandTop));
        }
    };
    for (int row = 0; row < height; ++row) {
        // Rows are counted from the nearer edge, so top and bottom get identical insets.
        const int mirrored = std::min(row, height - 1 - row);
        const int inset = rounded ? cornerInset(mirrored + 0.5, rx, ry) : 0;
        if (inset != bandInset) {
            closeBand(row);
            bandTop = row;
            bandInset = inset;
        }
    }
    // The last band has no later change of inset to close it.
    closeBand(height);

    QRegion region;
    // setRects needs sorted rectangles that do not overlap; the bands qualify, being built
    // downwards with one rectangle each.
    region.setRects(bands.constData(), static_cast<int>(bands.size()));
    return region;
}

QPainterPath roundRectOutline(int left, int top, int right, int bottom, int ellipseWidth,
                              int ellipseHeight) {
    // Built from a size because a QRect made from two corner points would include the right and
    // bottom edges.
    const QRect box(QPoint(std::min(left, right), std::min(top, bottom)),
                    QSize(std::abs(right - left), std::abs(bottom - top)));
    QPainterPath path;
    if (box.isEmpty()) {
        return path;
    }
    path.addRoundedRect(QRectF(box), std::clamp(ellipseWidth, 0, box.width()) / 2.0,
                        std::clamp(ellipseHeight, 0, box.height()) / 2.0);
    return path;
}

WindowShape roundRectShape(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight) {
    return {roundRectRegion(left, top, right, bottom, ellipseWidth, ellipseHeight),
            roundRectOutline(left, top, right, bottom, ellipseWidth, ellipseHeight)};
}

}  // namespace kalimbra
