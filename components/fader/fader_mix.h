// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The fading line's mix of two renderings, per pixel and per red, green and
// blue channel: (current × p) div 100 + (previous × (100 − p)) div 100, each
// term truncated on its own, and where two renderings differ. Plain values
// only; no widget.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace kalimbra {

// One channel of the mix, for a progress p of 0 to 100.
constexpr int blendChannel(int current, int previous, int progress) {
    return current * progress / 100 + previous * (100 - progress) / 100;
}

// `count` pixels of the mix into `mixed`, each channel by blendChannel; the
// result is opaque. Each term is a product below 2^16 divided by 100, which the
// compiler turns into a multiply-high on 16-bit lanes: the loop is vectorised.
void blendRow(const QRgb* previous, const QRgb* current, QRgb* mixed, int count, int progress);

// The mix of `previous` and `current`, 32-bit images of one size, written
// into `mixed` (of the same size and format) over `area`, clipped to the
// images; `mixed` is left as it is outside `area`.
void blendFramesInto(QImage& mixed, const QImage& previous, const QImage& current, int progress,
                     const QRect& area);

// The smallest rectangle that holds every pixel where two 32-bit images of
// one size differ: empty when they are equal, the whole of `current` when the
// sizes differ.
QRect differingArea(const QImage& previous, const QImage& current);

}  // namespace kalimbra
