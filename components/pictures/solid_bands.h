// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A linear gradient as solid bands across its axis, for print engines that
// keep only solid fills as vectors (Qt's Windows print engine turns any other
// brush into a picture at the printer's resolution). Between two stops each
// band spans at most one level of any channel and takes the gradient's colour
// at its middle, so that every point of it is within a level of the gradient.
#pragma once

#include <QColor>
#include <QGradient>
#include <QList>

namespace kalimbra {

struct SolidBand {
    double start;  // where the band begins, as a fraction of the axis
    QColor colour;
};

// In axis order: the first starts at 0, each ends where the next starts, the
// last at 1; no two bands side by side share a colour. Before the first stop
// and after the last, the gradient pads with their colours. Empty without
// stops.
QList<SolidBand> solidBands(const QGradientStops& stops);

}  // namespace kalimbra
