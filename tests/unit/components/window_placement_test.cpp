// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/window_placement.h"

#include <gtest/gtest.h>

namespace kalimbra {
namespace {

// Checks the arithmetic that places windows on screens, using plain rectangles so that no real
// monitor is needed. centredPosition chooses a position for a frame of a given size, keptInside
// corrects the position of a frame that already has one, and nearestArea tells which of several
// areas a frame belongs to. Positions are top-left corners in the coordinates shared by all the
// screens, so they can be negative or start at 1280.
struct PlacementCase {
    const char* why;
    QSize frame;
    QRect screen;
    QRect available;
    QPoint expected;
};

const QRect kLarge(0, 0, 1280, 1024);
const QRect kSmall(0, 0, 640, 480);
// 640 x 480 at scale 1.5, in logical pixels.
const QRect kScaledSmall(0, 0, 427, 320);
// 1366 x 768 at scale 1.5 less a taskbar of 60 pixels, in logical pixels.
const QRect kLaptop(0, 0, 911, 512);
// The 60 pixels of the taskbar are 40 logical ones, which leaves 512 - 40 = 472, exactly the
// height of the 633 x 472 frame.
const QRect kLaptopWorkArea(0, 0, 911, 472);

// The frame is centred on the whole screen first, with halves rounded down: (1280 - 633) / 2 gives
// 323. It is then shifted only as far as the available area demands: with 900 usable columns, 323
// + 633 = 956 is too far right, so x becomes 900 - 633 = 267. A frame that is clear of the panel
// keeps its place: 300 rows on a screen of 480 start at 90, not at the 110 that centring in the
// area would give. If the frame is larger than the area, its left or top edge wins.
const PlacementCase kPlacementCases[] = {
    {"fits: centred", {633, 472}, kLarge, kLarge, {323, 276}},
    {"the about box fits: centred", {402, 236}, kLarge, kLarge, {439, 394}},
    {"larger both ways: the top-left corner of the area",
     {633, 472},
     kScaledSmall,
     kScaledSmall,
     {0, 0}},
    {"wider only: on the left edge, centred vertically", {950, 300}, kSmall, kSmall, {0, 90}},
    {"taller only: on the top edge, centred horizontally", {300, 708}, kSmall, kSmall, {170, 0}},
    {"a second screen to the right",
     {950, 708},
     {1280, 0, 640, 480},
     {1280, 0, 640, 480},
     {1280, 0}},
    {"a screen above and left of the primary",
     {950, 708},
     {-640, -480, 640, 480},
     {-640, -480, 640, 480},
     {-640, -480}},
    {"taller than the area below a top panel: below it",
     {633, 472},
     kSmall,
     {0, 40, 640, 440},
     {3, 40}},
    {"wider than the area right of a left panel: right of it",
     {950, 708},
     kSmall,
     {60, 0, 580, 480},
     {60, 0}},
    {"clear of a panel: centred on the whole screen",
     {400, 300},
     kSmall,
     {0, 40, 640, 440},
     {120, 90}},
    {"as tall as the area above a taskbar, centred on the screen it would cross it: on top",
     {633, 472},
     kLaptop,
     kLaptopWorkArea,
     {139, 0}},
    {"crossing a top panel: just below it", {400, 400}, kSmall, {0, 60, 640, 420}, {120, 60}},
    {"crossing a bottom panel: just above it", {633, 472}, kLarge, {0, 0, 1280, 700}, {323, 228}},
    {"crossing a right panel: just left of it", {633, 472}, kLarge, {0, 0, 900, 1024}, {267, 276}},
    {"crossing a left panel: just right of it",
     {633, 472},
     kLarge,
     {400, 0, 880, 1024},
     {400, 276}},
    {"a taskbar on a second screen",
     {633, 472},
     {1280, 0, 1366, 768},
     {1280, 0, 1366, 568},
     {1646, 96}},
};

TEST(CentredPosition, CentresOnTheScreenWhollyInsideTheAvailableArea) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(centredPosition(c.frame, c.screen, c.available), c.expected);
    }
}

// Unlike the rows above, the frame has a position here, since the result depends on where it
// already is.
struct KeptInsideCase {
    const char* why;
    QRect frame;
    QRect available;
    QPoint expected;
};

// The furthest position for a 633 x 472 frame in the large area is (1280 - 633, 1024 - 472) =
// (647, 552), where the edges touch and nothing has to move.
const KeptInsideCase kKeptInsideCases[] = {
    {"inside: not moved", {100, 200, 633, 472}, kLarge, {100, 200}},
    {"touching the right and bottom edges: not moved", {647, 552, 633, 472}, kLarge, {647, 552}},
    {"one pixel over the right edge: one pixel left", {648, 552, 633, 472}, kLarge, {647, 552}},
    {"far beyond the bottom-right corner: into that corner",
     {5000, 5000, 633, 472},
     kLarge,
     {647, 552}},
    {"beyond the top-left corner: into that corner", {-900, -700, 633, 472}, kLarge, {0, 0}},
    {"partly left of the area: on its left edge", {-100, 300, 633, 472}, kLarge, {0, 300}},
    {"larger than the area: its top-left corner", {-50, 10, 950, 708}, kSmall, {0, 0}},
    {"larger, far right: its top-left corner still", {3000, 3000, 950, 708}, kSmall, {0, 0}},
    {"a work area that does not start at the origin",
     {0, 0, 633, 472},
     {1280, 30, 1024, 738},
     {1280, 30}},
};

// The two axes are independent: a frame at (-100, 300) moves to x = 0 and keeps y = 300. When the
// frame is too large, the top-left corner of the area takes precedence, even if the frame came
// from the far right.
TEST(KeptInside, MovesTheLeastThatBringsTheFrameWhollyInside) {
    for (const KeptInsideCase& c : kKeptInsideCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(keptInside(c.frame, c.available), c.expected);
    }
}

// The expected value is an index into kTwoMonitors.
struct NearestAreaCase {
    const char* why;
    QRect frame;
    qsizetype expected;
};

// A large monitor on the left, a smaller one on its right, top edges level.
const QList<QRect> kTwoMonitors = {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};

// Both frames that lie across the monitors have equal heights on each, so the widths decide: from
// x = 900, 380 columns are on the left one and 253 on the right one; from x = 1200 it is 80
// against 553. The frame at (1800, 900) overlaps neither, being 132 rows below the right one but
// 520 columns beyond the left one.
const NearestAreaCase kNearestAreaCases[] = {
    {"wholly on the left one", {323, 276, 633, 472}, 0},
    {"wholly on the right one", {1475, 148, 633, 472}, 1},
    {"across both, more on the left", {900, 100, 633, 472}, 0},
    {"across both, more on the right", {1200, 100, 633, 472}, 1},
    {"below the smaller one, on neither: the right one is nearer", {1800, 900, 100, 100}, 1},
    {"far beyond the right one", {5000, 100, 633, 472}, 1},
    {"far above and left of both", {-3000, -3000, 633, 472}, 0},
    {"far below both, nearer the left one", {200, 5000, 633, 472}, 0},
};

TEST(NearestArea, ThatOverlappedMostElseTheNearest) {
    for (const NearestAreaCase& c : kNearestAreaCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(nearestArea(c.frame, kTwoMonitors), c.expected);
    }
}

// With no areas the result is -1, which callers must test before using it as an index.
TEST(NearestArea, NoneWithoutAreas) {
    EXPECT_EQ(nearestArea({0, 0, 10, 10}, {}), -1);
}

}  // namespace
}  // namespace kalimbra
