// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/value_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalimbra {
namespace {

// Labels stand at least this many label heights apart.
constexpr long double kLabelPitch = 1.5L;
// Tolerance for values that lie on a multiple of the step.
constexpr long double kOnStep = 1e-9L;
constexpr int kMantissas[] = {1, 2, 5};
// More labels than any axis can show: a range that asks for them is not drawn.
constexpr long double kMaxTicks = 10000;

struct Step {
    int mantissa;  // 1, 2 or 5
    int exponent;  // of ten

    // k times the step, computed so that 3 × 0.1 is the double nearest 0.3.
    long double times(long double k) const {
        return exponent >= 0 ? k * mantissa * std::pow(10.0L, exponent)
                             : k * mantissa / std::pow(10.0L, -exponent);
    }
    long double size() const { return times(1); }
    Step next() const {
        return mantissa == 5 ? Step{1, exponent + 1} : Step{mantissa == 1 ? 2 : 5, exponent};
    }
};

// The largest step not above `size`.
Step stepBelow(long double size) {
    Step step{1, static_cast<int>(std::floor(std::log10(size)))};
    for (int mantissa : kMantissas) {
        if (Step{mantissa, step.exponent}.size() <= size) {
            step.mantissa = mantissa;
        }
    }
    return step;
}

double toDouble(long double value, double fallback) {
    return std::fabs(value) <= std::numeric_limits<double>::max() ? static_cast<double>(value)
                                                                  : fallback;
}

}  // namespace

AxisRange automaticAxisRange(const QList<double>& values, double lengthPixels,
                             double labelHeightPixels) {
    long double low = 0;
    long double high = 0;
    for (double value : values) {
        if (std::isfinite(value)) {
            low = std::min<long double>(low, value);
            high = std::max<long double>(high, value);
        }
    }
    if (low == high) {
        high = 1;
    }
    const long double span = high - low;
    const long double pitch = kLabelPitch * std::max(labelHeightPixels, 0.0);
    const bool measurable = std::isfinite(lengthPixels) && lengthPixels > 0 && pitch > 0;

    Step step = stepBelow(measurable ? std::min(span, span * pitch / lengthPixels) : span);
    long double lowCount = 0;
    long double highCount = 0;
    for (;; step = step.next()) {
        // Adding zero turns a -0 into 0.
        lowCount = std::floor(low / step.size() + kOnStep) + 0.0L;
        highCount = std::ceil(high / step.size() - kOnStep) + 0.0L;
        const bool readable = measurable && lengthPixels / (highCount - lowCount) >= pitch;
        if (readable || step.size() >= span) {
            break;
        }
    }
    return {toDouble(step.times(lowCount), static_cast<double>(low)),
            toDouble(step.times(highCount), static_cast<double>(high)),
            static_cast<double>(step.size())};
}

QList<double> axisTicks(const AxisRange& range) {
    QList<double> ticks;
    if (!(range.increment > 0) || !std::isfinite(range.maximum - range.minimum)) {
        return ticks;
    }
    const long double first = std::ceil(range.minimum / range.increment - kOnStep) + 0.0L;
    const long double last = std::floor(range.maximum / range.increment + kOnStep);
    if (last - first > kMaxTicks) {
        return ticks;
    }
    for (long double k = first; k <= last; ++k) {
        ticks.append(static_cast<double>(k * range.increment));
    }
    return ticks;
}

int axisDecimals(const AxisRange& range) {
    if (!(range.increment > 0) || range.increment >= 1) {
        return 0;
    }
    return static_cast<int>(std::ceil(-std::log10(range.increment) - kOnStep));
}

}  // namespace kalimbra
