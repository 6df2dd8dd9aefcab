// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fader/fader_mix.h"

#include <algorithm>
#include <cstdint>

namespace kalimbra {

// Works byte by byte, four to a pixel, truncating each share on its own: at progress 4, a byte of
// 200 over one of 101 gives 8 + 96 = 104. `progress` must lie within 0 to 100, as `kept` would
// wrap in its unsigned type above that.
void blendRow(const QRgb* previous, const QRgb* current, QRgb* mixed, int count, int progress) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(previous);
    const auto* to = reinterpret_cast<const std::uint8_t*>(current);
    auto* out = reinterpret_cast<std::uint8_t*>(mixed);
    const auto gained = static_cast<std::uint16_t>(progress);
    const auto kept = static_cast<std::uint16_t>(100 - progress);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; ++i) {
        const auto fromCurrent = static_cast<std::uint16_t>(to[i] * gained);
        const auto fromPrevious = static_cast<std::uint16_t>(from[i] * kept);
        out[i] = static_cast<std::uint8_t>(fromCurrent / 100 + fromPrevious / 100);
    }
    // The fourth byte is mixed too, and truncation takes 255 over 255 at progress 4 to 10 + 244 =
    // 254, so it is set back to full.
    for (int x = 0; x < count; ++x) {
        mixed[x] |= 0xFF000000u;
    }
}

void blendFramesInto(QImage& mixed, const QImage& previous, const QImage& current, int progress,
                     const QRect& area) {
    // Rectangles that do not meet give an empty one whose bottom lies above its top, so no row is
    // touched.
    const QRect clipped = area & current.rect() & previous.rect() & mixed.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int x = clipped.left();
        blendRow(reinterpret_cast<const QRgb*>(previous.constScanLine(y)) + x,
                 reinterpret_cast<const QRgb*>(current.constScanLine(y)) + x,
                 reinterpret_cast<QRgb*>(mixed.scanLine(y)) + x, clipped.width(), progress);
    }
}

QRect differingArea(const QImage& previous, const QImage& current) {
    if (previous.size() != current.size()) {
        return current.rect();
    }
    int left = current.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < current.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(previous.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(current.constScanLine(y));
        int first = 0;
        while (first < current.width() && from[first] == to[first]) {
            ++first;
        }
        if (first == current.width()) {
            continue;
        }
        int last = current.width() - 1;
        // Needs no bound: the pixel at `first` differs, so the scan stops there at the latest.
        while (from[last] == to[last]) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        // The first differing row fixes `top`, whose -1 until then also marks that nothing
        // differs.
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace kalimbra
