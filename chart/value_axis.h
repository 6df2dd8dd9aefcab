// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The value axis ranged automatically over the bars, as a chart component does
// by default: round bounds and an increment that gives readable labels,
// negative values included. A pure function, tested without a window.
#pragma once

#include <QList>

namespace kalimbra {

struct AxisRange {
    double minimum;
    double maximum;
    double increment;  // between two labelled major ticks

    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// `values` are the bars' values (zero, the base of the bars, is always
// inside); `lengthPixels` is the axis length, which bounds the label count.
// The increment is 1, 2 or 5 times a power of ten, the smallest whose labels
// stand at least one and a half label heights apart; the bounds are the
// multiples of it just outside the values. Values that are not finite are
// left out; with nothing but zeros the range is 0 to 1.
AxisRange automaticAxisRange(const QList<double>& values, double lengthPixels,
                             double labelHeightPixels);

// The labelled values of the axis, from its minimum to its maximum.
QList<double> axisTicks(const AxisRange& range);

// The decimals a label needs to show the increment (0 for 1 and above).
int axisDecimals(const AxisRange& range);

}  // namespace kalimbra
