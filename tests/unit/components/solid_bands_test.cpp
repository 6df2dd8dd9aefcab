// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/solid_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalimbra {
namespace {

// Checks that solidBands replaces a gradient by plain-coloured bands that look the same. Both
// table tests run over the same gradients: one samples the axis from 0 to 1 and compares the band
// found by bandAt with the colour computed by exactChannel, the other checks the order and number
// of the bands.
struct BandCase {
    const char* name;
    QGradientStops stops;
    int bands;  // at most: one for each level between stops, and one for each pad
};

const QColor kWhite(255, 255, 255);
const QColor kMauve(126, 93, 126);
const QColor kOrange(255, 128, 0);

// The limits come from the channel that changes most between two stops: white to mauve takes green
// from 255 to 93, hence 162. The seven-stop strip is symmetric, and its green falls by 14, 92 and
// 55 on the way to the middle, then climbs back, hence the factor 2.
const BandCase kCases[] = {
    {"white to the mauve bar: 162 levels of green", {{0, kWhite}, {1, kMauve}}, 162},
    {"white to the orange bar: 255 levels of blue", {{0, kWhite}, {1, kOrange}}, 255},
    {"the sheet's strip, seven stops",
     {{0, QColor(0xfa, 0xf7, 0xfa)},
      {0.1, QColor(0xf2, 0xe9, 0xf2)},
      {0.24, QColor(0xb3, 0x8d, 0xb2)},
      {0.5, QColor(0x85, 0x56, 0x84)},
      {0.76, QColor(0xb3, 0x8d, 0xb2)},
      {0.9, QColor(0xf2, 0xe9, 0xf2)},
      {1, QColor(0xfa, 0xf7, 0xfa)}},
     2 * (14 + 92 + 55)},
    {"stops inside the axis: padded before and after",
     {{0.25, kWhite}, {0.75, QColor(235, 255, 255)}},
     1 + 20 + 1},
    {"translucent: alpha counts as a channel",
     {{0, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 10, 40)}},
     40},
    {"a hard stop: two colours, one band each",
     {{0, kWhite}, {0.5, kWhite}, {0.5, kOrange}, {1, kOrange}},
     2},
    {"a single stop: one colour all along", {{0.3, kOrange}}, 1},
};

// The gradient's colour at `t`, exactly: linear between the stops, padded.
double exactChannel(const QGradientStops& stops, double t, int (QColor::*channel)() const) {
    // Needs at least one stop. A single stop at 0.3 is answered here up to 0.3 and by the last
    // return beyond it.
    if (t <= stops.first().first) {
        return (stops.first().second.*channel)();
    }
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // The first stop at or after t closes the segment, so exactly on a hard stop the colour
        // before the jump is returned.
        if (t <= stops[i].first) {
            const double from = (stops[i - 1].second.*channel)();
            const double to = (stops[i].second.*channel)();
            const double length = stops[i].first - stops[i - 1].first;
            // For red going from 255 at 0.25 to 235 at 0.75, t = 0.5 gives 255 - 20 * 0.25 / 0.5 =
            // 245. The length check keeps two stops at one position from causing a division by
            // zero.
            return length > 0 ? from + (to - from) * (t - stops[i - 1].first) / length : to;
        }
    }
    return (stops.last().second.*channel)();
}

const SolidBand& bandAt(const QList<SolidBand>& bands, double t) {
    // Finds the first band that starts after t; the one before it covers t. The bands must be
    // sorted by start and the first must start at or before t, otherwise there is no band to step
    // back to.
    const auto next = std::upper_bound(bands.begin(), bands.end(), t,
                                       [](double at, const SolidBand& b) { return at < b.start; });
    return *(next - 1);
}

TEST(SolidBands, EveryPointIsWithinALevelOfTheGradient) {
    constexpr int kSamples = 20000;
    for (const BandCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QList<SolidBand> bands = solidBands(c.stops);
        ASSERT_FALSE(bands.isEmpty());
        double worst = 0;
        // Between the stops: at a hard stop the gradient has two colours.
        for (int i = 0; i < kSamples; ++i) {
            // Samples sit in the middle of 20000 equal steps, from 0.000025 to 0.999975, so none
            // falls on the hard stop at 0.5.
            const double t = (i + 0.5) / kSamples;
            const QColor& colour = bandAt(bands, t).colour;
            for (auto channel : {&QColor::red, &QColor::green, &QColor::blue, &QColor::alpha}) {
                worst = std::max(worst,
                                 std::abs((colour.*channel)() - exactChannel(c.stops, t, channel)));
            }
        }
        EXPECT_LE(worst, 1.0);
    }
}

TEST(SolidBands, CoverTheAxisInOrderWithNoMoreBandsThanLevels) {
    for (const BandCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QList<SolidBand> bands = solidBands(c.stops);
        // An upper limit, not an exact count.
        EXPECT_LE(bands.size(), c.bands);
        ASSERT_FALSE(bands.isEmpty());
        EXPECT_EQ(bands.first().start, 0);
        for (qsizetype i = 1; i < bands.size(); ++i) {
            // Strictly increasing starts rule out bands without width, and keep the order that the
            // binary search in bandAt relies on.
            EXPECT_LT(bands[i - 1].start, bands[i].start) << "band " << i;
            // Neighbours of one colour would have to be a single band.
            EXPECT_NE(bands[i - 1].colour, bands[i].colour) << "band " << i;
        }
        EXPECT_LT(bands.last().start, 1);
    }
}

TEST(SolidBands, NoStopsGiveNoBands) {
    EXPECT_TRUE(solidBands({}).isEmpty());
}

}  // namespace
}  // namespace kalimbra
