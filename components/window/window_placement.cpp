// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace kalimbra {

namespace {

// The start of a span of `length` moved the least into [low, low + room).
int keptWithin(int start, int length, int low, int room) {
    // The upper limit is applied first and the lower one last, so `low` wins when the span is too
    // long. With low 0 and room 1920, a span of 300 starting at 1900 moves to 1620; one of 2500
    // gets the limit -580 and ends at 0.
    return std::max(low, std::min(start, low + room - length));
}

std::int64_t overlap(const QRect& a, const QRect& b) {
    // Disjoint rectangles give a null rectangle, whose width and height of 0 make the overlap 0.
    const QRect common = a.intersected(b);
    return std::int64_t{common.width()} * common.height();
}

// The square of the distance between the nearest points of two rectangles.
std::int64_t squaredGap(const QRect& a, const QRect& b) {
    // At most one difference is positive, and 0 stands for sides that share a column.
    // QRect::right() is the last column inside, so areas that touch without overlapping are 1
    // apart.
    const std::int64_t dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const std::int64_t dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QPoint keptInside(const QRect& frame, const QRect& available) {
    return {keptWithin(frame.left(), frame.width(), available.left(), available.width()),
            keptWithin(frame.top(), frame.height(), available.top(), available.height())};
}

QPoint centredPosition(const QSize& frame, const QRect& screen, const QRect& available) {
    QRect box(QPoint(0, 0), frame);
    // Centred on the whole screen, not the available area, so panels move the window only where it
    // would cover them. An 800x600 frame on a 1920x1080 screen at the origin lands at (560, 240).
    box.moveCenter(screen.center());
    return keptInside(box, available);
}

qsizetype nearestArea(const QRect& frame, const QList<QRect>& areas) {
    qsizetype best = -1;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const std::int64_t shared = overlap(frame, areas[i]);
        const std::int64_t gap = shared > 0 ? 0 : squaredGap(frame, areas[i]);
        // Distance counts only until some area overlaps; from then on only a larger overlap wins.
        // Both comparisons are strict, so the earlier area keeps a tie.
        if (shared > bestOverlap || (bestOverlap == 0 && shared == 0 && gap < bestGap)) {
            best = i;
            bestOverlap = shared;
            bestGap = gap;
        }
    }
    return best;
}

void centreOnScreen(QWidget* window, const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    window->move(centredPosition(window->frameGeometry().size(), screen->geometry(),
                                 screen->availableGeometry()));
}

QScreen* screenUnderPointer() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace kalimbra
