// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/value_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalimbra {
namespace {

// Checks the vertical scale of a chart: choosing bounds and a step from the bar values, the axis
// length and the label height, then listing the ticks and the decimals their labels need. Fixed
// cases pin exact ranges, and a sweep over many weights, heights and lengths checks the rules
// those ranges must obey. The range produced by automaticAxisRange has the same form as the one
// axisTicks and axisDecimals take, so the three must agree on what the step means.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RangeCase {
    const char* name;
    QList<double> values;
    double length;
    double labelHeight;
    AxisRange expected;
};

// In the first case, labels 13 high need 19.5 between ticks. A step of 10 would put nine intervals
// on a length of 150, about 16.7 each, so the step is 20 and 81.8 rounds up to 100. At length 300
// the step of 10 fits and the bound is 90. In the last case the next multiple of 5e307 would be
// 2e308, which no double can hold, so the bound stays at the value.
const RangeCase kRangeCases[] = {
    {"sample bars on the window's axis", {81.8, 62.75}, 150, 13, {0, 100, 20}},
    {"a longer axis takes a finer step", {81.8, 62.75}, 300, 13, {0, 90, 10}},
    {"a negative ideal weight", {0, -62.5}, 150, 13, {-70, 0, 10}},
    {"both signs", {50, -30}, 200, 10, {-30, 50, 10}},
    {"no bars: a unit range", {}, 100, 10, {0, 1, 0.2}},
    {"only zeros: a unit range", {0, 0}, 100, 10, {0, 1, 0.2}},
    {"zero is always inside", {40, 45}, 150, 13, {0, 50, 10}},
    {"fractional values", {0.3}, 100, 10, {0, 0.3, 0.05}},
    {"a value a hair above a multiple", {0.1 + 0.2}, 100, 10, {0, 0.3, 0.05}},
    {"large values", {1234567.891, 62.75}, 150, 13, {0, 1400000, 200000}},
    {"an axis shorter than a label: one step", {81.8}, 10, 13, {0, 100, 100}},
    {"no length: one step", {81.8}, 0, 13, {0, 100, 100}},
    {"no label height: one step", {81.8}, 150, 0, {0, 100, 100}},
    {"values that are not finite are left out", {kNaN, kInf, -kInf, 81.8}, 150, 13, {0, 100, 20}},
    {"a bound beyond the doubles stays at the value", {1.7e308}, 150, 13, {0, 1.7e308, 5e307}},
};

TEST(AutomaticAxisRange, RoundsTheBoundsToAReadableStep) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.name);
        const AxisRange range = automaticAxisRange(c.values, c.length, c.labelHeight);
        // The comparison allows a few units in the last place, because a multiple of a step such
        // as 0.05 is not exact in binary.
        EXPECT_DOUBLE_EQ(range.minimum, c.expected.minimum);
        EXPECT_DOUBLE_EQ(range.maximum, c.expected.maximum);
        EXPECT_DOUBLE_EQ(range.increment, c.expected.increment);
    }
}

// Divides the step by the power of ten at or below it, so 0.05 gives 5 and 200000 gives 2. The
// value 10 is accepted as well, because a logarithm rounded just under a whole number picks the
// power below and gives 10 instead of 1.
bool isOneTwoOrFiveTimesAPowerOfTen(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    for (double allowed : {1.0, 2.0, 5.0, 10.0}) {
        if (std::fabs(mantissa - allowed) < 1e-9) {
            return true;
        }
    }
    return false;
}

// Over a spread of values and axes: the range holds zero and every value, its
// bounds are multiples of the step, and the labels never come closer than one
// and a half label heights, unless one step already covers the values.
TEST(AutomaticAxisRange, HoldsTheValuesWithLabelsThatDoNotOverlap) {
    const double heights[] = {50, 84, 120, 167, 210, 250};
    const double weights[] = {-3, 0, 0.75, 12.5, 81.8, 150, 999.99, 123456};
    for (double height : heights) {
        for (double weight : weights) {
            for (double length : {40.0, 150.0, 300.0, 1000.0}) {
                // Heights from 50 to 250 give ideals from -25 to 125, so the sweep meets bars on
                // both sides of zero as well as on one side.
                const double ideal = height - 100 - (height - 150) / 4;
                SCOPED_TRACE(testing::Message() << weight << " and " << ideal << " on " << length);
                const AxisRange r = automaticAxisRange({weight, ideal}, length, 13);
                EXPECT_LE(r.minimum, std::min({0.0, weight, ideal}));
                EXPECT_GE(r.maximum, std::max({0.0, weight, ideal}));
                EXPECT_TRUE(isOneTwoOrFiveTimesAPowerOfTen(r.increment)) << r.increment;
                // The division expresses the bound in steps, so one tolerance suits small and
                // large ranges alike.
                EXPECT_NEAR(r.minimum / r.increment, std::round(r.minimum / r.increment), 1e-9);
                EXPECT_NEAR(r.maximum / r.increment, std::round(r.maximum / r.increment), 1e-9);
                const double intervals = std::round((r.maximum - r.minimum) / r.increment);
                // The spread is measured with zero included, as the axis itself has to include it.
                const bool oneStepCovers =
                    r.increment >= std::max({0.0, weight, ideal}) - std::min({0.0, weight, ideal});
                EXPECT_TRUE(length / intervals >= 1.5 * 13 || oneStepCovers) << intervals;
                // The next finer step would have been too crowded.
                EXPECT_LT(length / intervals, 1.5 * 13 * 5 + 1e-9);
            }
        }
    }
}

TEST(AxisTicks, RunFromTheMinimumToTheMaximum) {
    EXPECT_EQ(axisTicks({0, 100, 20}), (QList<double>{0, 20, 40, 60, 80, 100}));
    EXPECT_EQ(axisTicks({-70, 0, 10}), (QList<double>{-70, -60, -50, -40, -30, -20, -10, 0}));
    // Neither 0.3 nor 0.05 is exact in binary, so a count that simply truncated the quotient could
    // lose the last tick. Six intervals must give seven ticks.
    const QList<double> fractional = axisTicks({0, 0.3, 0.05});
    ASSERT_EQ(fractional.size(), 7);
    EXPECT_DOUBLE_EQ(fractional[3], 0.15);
    EXPECT_DOUBLE_EQ(fractional.last(), 0.3);
}

TEST(AxisTicks, NoneForARangeThatCannotBeLabelled) {
    // A step of zero or NaN gives no usable count, and 1e300 divided by 1e-300 overflows to
    // infinity. An empty list is the answer in these cases.
    EXPECT_TRUE(axisTicks({0, 1, 0}).isEmpty());
    EXPECT_TRUE(axisTicks({0, 1, kNaN}).isEmpty());
    EXPECT_TRUE(axisTicks({0, 1e300, 1e-300}).isEmpty());
}

TEST(AxisDecimals, ShowTheIncrement) {
    EXPECT_EQ(axisDecimals({0, 100, 20}), 0);
    EXPECT_EQ(axisDecimals({0, 1, 1}), 0);
    EXPECT_EQ(axisDecimals({0, 1, 0.5}), 1);
    EXPECT_EQ(axisDecimals({0, 1, 0.1}), 1);
    // The step decides, not the bound: 0.3 needs one decimal, but ticks such as 0.05 and 0.15 need
    // two.
    EXPECT_EQ(axisDecimals({0, 0.3, 0.05}), 2);
    EXPECT_EQ(axisDecimals({0, 0.01, 0.002}), 3);
}

}  // namespace
}  // namespace kalimbra
