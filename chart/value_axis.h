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
};

// `values` are the bars' values (zero, the base of the bars, is always
// inside); `lengthPixels` is the axis length, which bounds the label count.
AxisRange automaticAxisRange(const QList<double>& values, double lengthPixels,
                             double labelHeightPixels);

}  // namespace kalimbra
