// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fader/fader_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalimbra {
namespace {

// Checks the cross-fade from a previous picture to a current one, from the single value up to the
// whole frame. blendChannel is tested against worked numbers and then serves as the reference for
// blendRow, which must agree with it pixel by pixel. blendFramesInto mixes only a given area of a
// frame, and differingArea finds the smallest rectangle that holds the differences between two
// images.
struct BlendCase {
    const char* name;
    int current, previous, progress;
    int expected;
};

// The result is current * progress / 100 plus previous * (100 - progress) / 100, each cut to a
// whole number before the sum. White over white at 4 gives 10 (from 10.2) + 244 (from 244.8) =
// 254, not 255. Rounding the sum once would give other values.
const BlendCase kBlendCases[] = {
    {"nothing of the current at 0", 255, 0, 0, 0},
    {"all of the current at 100", 255, 0, 100, 255},
    {"white over black at 48", 255, 0, 48, 122},
    {"black over white at 48", 0, 255, 48, 132},
    {"each term truncated: white over white dips", 255, 255, 4, 254},
    {"each term truncated: grey over grey", 101, 101, 50, 100},
    {"unchanged when both are equal and the terms are whole", 200, 200, 50, 200},
    {"mid values", 180, 60, 25, 90},
};

TEST(FaderMix, EachTermIsTruncatedSeparately) {
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(blendChannel(c.current, c.previous, c.progress), c.expected);
    }
}

// Pixel i of a row of 65,536 holds, in each channel, a different pairing of
// i's two bytes, so that every channel meets every pair of values.
constexpr int kPairs = 256 * 256;

QRgb previousOf(int i) {
    // Red pairs the low byte here with the high byte in currentOf, and green the reverse. Blue
    // pairs the two bytes through an XOR with a constant, which is one-to-one, so it still meets
    // each pair once but in another order. A mix-up of channels therefore shows.
    return qRgb(i & 0xFF, i >> 8, (i >> 8) ^ 0x5A);
}

QRgb currentOf(int i) {
    return qRgb(i >> 8, i & 0xFF, (i & 0xFF) ^ 0xA5);
}

TEST(FaderMix, RowsMatchTheMixForEveryProgressAndEveryPairOfValues) {
    std::vector<QRgb> previous(kPairs);
    std::vector<QRgb> current(kPairs);
    for (int i = 0; i < kPairs; ++i) {
        previous[i] = previousOf(i);
        current[i] = currentOf(i);
    }
    std::vector<QRgb> mixed(kPairs);
    for (int progress = 0; progress <= 100; ++progress) {
        blendRow(previous.data(), current.data(), mixed.data(), kPairs, progress);
        for (int i = 0; i < kPairs; ++i) {
            const QRgb from = previous[i];
            const QRgb to = current[i];
            // qRgb sets alpha to 255, so comparing whole pixels also requires blendRow to write
            // opaque ones.
            const QRgb expected = qRgb(blendChannel(qRed(to), qRed(from), progress),
                                       blendChannel(qGreen(to), qGreen(from), progress),
                                       blendChannel(qBlue(to), qBlue(from), progress));
            ASSERT_EQ(mixed[i], expected) << "progress " << progress << ", pixel " << i;
        }
    }
}

// Every short length at every alignment, so that the vectorised body and its
// scalar ends both count: the pixels past the row are left as they were.
TEST(FaderMix, RowsOfAnyLengthAndAlignmentWriteOnlyTheirPixels) {
    // The alpha byte is 0x12, which no mixed pixel can have, so a pixel that was written cannot
    // pass for an untouched one.
    constexpr QRgb kUntouched = 0x12345678;
    // Offsets 0 to 3 of four-byte pixels cover each position within a 16-byte block. Lengths start
    // at 0, where nothing may be written.
    for (int offset = 0; offset < 4; ++offset) {
        for (int count = 0; count <= 40; ++count) {
            std::vector<QRgb> previous(offset + count);
            std::vector<QRgb> current(offset + count);
            for (int i = 0; i < offset + count; ++i) {
                // Steps of 977 change both bytes of the index from one pixel to the next (0x0000,
                // 0x03D1, 0x07A2), so a pixel read from the wrong place gives a different mix.
                previous[i] = previousOf(i * 977 % kPairs);
                current[i] = currentOf(i * 977 % kPairs);
            }
            // Two more pixels follow the row and catch a write past its end; the pixels before the
            // offset catch one ahead of its start.
            std::vector<QRgb> mixed(offset + count + 2, kUntouched);
            blendRow(previous.data() + offset, current.data() + offset, mixed.data() + offset,
                     count, 52);
            for (int i = 0; i < offset + count + 2; ++i) {
                const bool inRow = i >= offset && i < offset + count;
                const QRgb expected =
                    inRow ? qRgb(blendChannel(qRed(current[i]), qRed(previous[i]), 52),
                                 blendChannel(qGreen(current[i]), qGreen(previous[i]), 52),
                                 blendChannel(qBlue(current[i]), qBlue(previous[i]), 52))
                          : kUntouched;
                ASSERT_EQ(mixed[i], expected)
                    << "offset " << offset << ", count " << count << ", pixel " << i;
            }
        }
    }
}

QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(FaderMix, FramesAreMixedOnlyOverTheArea) {
    const QImage previous = filled({6, 4}, qRgb(255, 255, 255));
    QImage current = filled({6, 4}, qRgb(0, 0, 0));
    current.setPixel(2, 1, qRgb(200, 100, 50));
    QImage mixed = filled({6, 4}, qRgb(1, 2, 3));

    // The rectangle starts at (1, 1) and is 3 wide and 2 high: columns 1 to 3, rows 1 and 2.
    blendFramesInto(mixed, previous, current, 48, QRect(1, 1, 3, 2));

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inArea = x >= 1 && x <= 3 && y >= 1 && y <= 2;
            // White at 52 percent gives 132 (from 132.6). The one coloured pixel adds 48 percent
            // of 200, 100 and 50, which is 96, 48 and 24; black adds nothing.
            const QRgb expected = !inArea            ? qRgb(1, 2, 3)
                                  : x == 2 && y == 1 ? qRgb(96 + 132, 48 + 132, 24 + 132)
                                                     : qRgb(132, 132, 132);
            EXPECT_EQ(mixed.pixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST(FaderMix, AnAreaBeyondTheFramesIsClippedToThem) {
    const QImage previous = filled({3, 2}, qRgb(255, 255, 255));
    const QImage current = filled({3, 2}, qRgb(0, 0, 0));
    QImage mixed = filled({3, 2}, qRgb(1, 2, 3));
    // Of this area only row 1, columns 0 to 2, lies within the 3 by 2 frames. Row 0 must keep its
    // colour.
    blendFramesInto(mixed, previous, current, 48, QRect(-5, 1, 50, 50));
    EXPECT_EQ(mixed.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(mixed.pixel(0, 1), qRgb(132, 132, 132));
    EXPECT_EQ(mixed.pixel(2, 1), qRgb(132, 132, 132));
}

struct AreaCase {
    const char* name;
    QList<QPoint> changed;
    QRect expected;
};

TEST(FaderMix, TheDifferingAreaHoldsEveryPixelThatDiffers) {
    // The area is a bounding rectangle, so it may hold equal pixels too. Changes at (7, 1) and (2,
    // 4) span columns 2 to 7 and rows 1 to 4, which gives QRect(2, 1, 6, 4). Equal images give a
    // null rectangle.
    const AreaCase cases[] = {
        {"equal images", {}, QRect()},
        {"one pixel", {{3, 2}}, QRect(3, 2, 1, 1)},
        {"the corners", {{0, 0}, {9, 6}}, QRect(0, 0, 10, 7)},
        {"on two rows, far apart", {{7, 1}, {2, 4}}, QRect(2, 1, 6, 4)},
        {"one row", {{1, 5}, {8, 5}}, QRect(1, 5, 8, 1)},
    };
    const QImage previous = filled({10, 7}, qRgb(10, 20, 30));
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage current = previous.copy();
        for (const QPoint& point : c.changed) {
            // Only blue changes, and by one, the smallest difference a pixel can have.
            current.setPixel(point, qRgb(10, 20, 31));
        }
        EXPECT_EQ(differingArea(previous, current), c.expected);
    }
}

TEST(FaderMix, ImagesOfDifferentSizesDifferEverywhere) {
    // Both images have the same colour, yet the whole part they share, 2 wide and 3 high, counts
    // as differing.
    EXPECT_EQ(differingArea(filled({4, 4}, 0), filled({2, 3}, 0)), QRect(0, 0, 2, 3));
}

}  // namespace
}  // namespace kalimbra
