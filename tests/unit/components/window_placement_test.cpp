// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window_placement.h"

#include <gtest/gtest.h>

namespace kalimbra {
namespace {

// Computes where a window's top-left corner goes, given its frame size, the whole screen and the
// part of it left available. The frame is centred on the whole screen, and each axis is then kept
// from starting before the available area. All coordinates share one desktop space, so a screen
// left of or above the primary gives negative positions.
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

// In the first row (1280 - 633) / 2 = 323.5 becomes 323. With a panel on top, centring gives (3,
// 4), and only y moves, to 40.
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
    {"a panel on the top edge: below it", {633, 472}, kSmall, {0, 40, 640, 440}, {3, 40}},
    {"a panel on the left edge: right of it", {950, 708}, kSmall, {60, 0, 580, 480}, {60, 0}},
    {"fits beside a panel: centred on the whole screen, as before",
     {400, 300},
     kSmall,
     {0, 40, 640, 440},
     {120, 90}},
};

TEST(CentredPosition, KeepsTheTopLeftCornerInTheAvailableArea) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(centredPosition(c.frame, c.screen, c.available), c.expected);
    }
}

}  // namespace
}  // namespace kalimbra
