// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/solid_bands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalimbra {
namespace {

// Cuts each stretch between two gradient stops into as many equal bands as its most changed
// channel has levels, and colours each band at its middle. solidBands walks the stops in order and
// passes every band through append, which keeps the starts rising and neighbouring colours
// different.
int levelsBetween(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

int mixed(int a, int b, double fraction) {
    return int(std::lround(a + (b - a) * fraction));
}

QColor mix(const QColor& a, const QColor& b, double fraction) {
    return QColor(mixed(a.red(), b.red(), fraction), mixed(a.green(), b.green(), fraction),
                  mixed(a.blue(), b.blue(), fraction), mixed(a.alpha(), b.alpha(), fraction));
}

// A band that another starts with replaces; one of the colour before it
// only widens that band.
void append(QList<SolidBand>& bands, double start, const QColor& colour) {
    // The band solidBands puts at 0 goes this way when the first stretch also starts at 0.
    while (!bands.isEmpty() && bands.last().start >= start) {
        bands.removeLast();
    }
    if (bands.isEmpty() || bands.last().colour != colour) {
        bands.append({start, colour});
    }
}

void appendSegment(QList<SolidBand>& bands, const QGradientStop& from, const QGradientStop& to) {
    const int count = std::max(1, levelsBetween(from.second, to.second));
    const double length = to.first - from.first;
    for (int i = 0; i < count; ++i) {
        // A channel going from 0 to 4 over the whole axis gives bands at 0, 0.25, 0.5 and 0.75,
        // with levels 1, 2, 3 and 4 after rounding.
        append(bands, from.first + length * i / count,
               mix(from.second, to.second, (i + 0.5) / count));
    }
}

}  // namespace

QList<SolidBand> solidBands(const QGradientStops& stops) {
    QList<SolidBand> bands;
    if (stops.isEmpty()) {
        return bands;
    }
    append(bands, 0, stops.first().second);
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // Two stops at one position make a hard edge: there is no length to divide, and the next
        // stretch starts from the later stop's colour.
        if (stops[i].first > stops[i - 1].first) {
            appendSegment(bands, stops[i - 1], stops[i]);
        }
    }
    if (stops.last().first < 1) {
        append(bands, stops.last().first, stops.last().second);
    }
    return bands;
}

}  // namespace kalimbra
