// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/window_shape.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalimbra {
namespace {

// Checks the rounded rectangle that gives windows their shape, in two forms built from the same
// six numbers: roundRectRegion as whole pixels and roundRectOutline as a smooth path. The region
// is tested first, by single pixels, small pictures, symmetry and area. The outline is then
// compared with the region pixel by pixel, so a change to the rounding of one form has to be
// matched in the other.
struct Shape {
    const char* name;
    int left, top, right, bottom, ellipseWidth, ellipseHeight;
};

// The right and bottom edges are excluded: the columns run from 0 to 632 and the rows from 0 to
// 471. The last two numbers are the full width and height of the corner ellipse, not its radii.
constexpr Shape kMainWindow{"main window", 0, 0, 633, 472, 118, 118};
// Starting at (3, 2) cuts a strip of three columns and two rows off the window, and leaves a shape
// of 399 x 234 pixels.
constexpr Shape kAboutBox{"about box", 3, 2, 402, 236, 85, 85};

QRegion regionOf(const Shape& s) {
    return roundRectRegion(s.left, s.top, s.right, s.bottom, s.ellipseWidth, s.ellipseHeight);
}

struct PixelCase {
    const char* name;
    Shape shape;
    QPoint pixel;
    bool inside;
};

const PixelCase kPixelCases[] = {
    {"main: centre", kMainWindow, {316, 236}, true},
    {"main: top-left corner", kMainWindow, {0, 0}, false},
    {"main: top-right corner", kMainWindow, {632, 0}, false},
    {"main: bottom-left corner", kMainWindow, {0, 471}, false},
    {"main: bottom-right corner", kMainWindow, {632, 471}, false},
    {"main: middle of the left edge", kMainWindow, {0, 236}, true},
    {"main: left of the left edge", kMainWindow, {-1, 236}, false},
    {"main: last column", kMainWindow, {632, 236}, true},
    {"main: right edge excluded", kMainWindow, {633, 236}, false},
    {"main: middle of the top edge", kMainWindow, {316, 0}, true},
    {"main: above the top edge", kMainWindow, {316, -1}, false},
    {"main: last row", kMainWindow, {316, 471}, true},
    {"main: bottom edge excluded", kMainWindow, {316, 472}, false},
    // The corner ellipse has its centre at (59, 59) and radius 59.
    {"main: first pixel of the top row", kMainWindow, {51, 0}, true},
    {"main: pixel before the top row", kMainWindow, {50, 0}, false},
    {"main: last pixel of the top row", kMainWindow, {581, 0}, true},
    {"main: pixel after the top row", kMainWindow, {582, 0}, false},
    {"main: first pixel of the left column", kMainWindow, {0, 51}, true},
    {"main: pixel above the left column", kMainWindow, {0, 50}, false},
    {"main: top-left diagonal inside", kMainWindow, {17, 17}, true},
    {"main: top-left diagonal outside", kMainWindow, {16, 16}, false},
    {"main: top-right diagonal inside", kMainWindow, {615, 17}, true},
    {"main: top-right diagonal outside", kMainWindow, {616, 16}, false},
    {"main: bottom-left diagonal inside", kMainWindow, {17, 454}, true},
    {"main: bottom-left diagonal outside", kMainWindow, {16, 455}, false},
    {"main: bottom-right diagonal inside", kMainWindow, {615, 454}, true},
    {"main: bottom-right diagonal outside", kMainWindow, {616, 455}, false},
    {"about: centre", kAboutBox, {202, 119}, true},
    {"about: left strip cut away", kAboutBox, {2, 118}, false},
    {"about: first column", kAboutBox, {3, 118}, true},
    {"about: last column", kAboutBox, {401, 118}, true},
    {"about: right edge excluded", kAboutBox, {402, 118}, false},
    {"about: top strip cut away", kAboutBox, {200, 1}, false},
    {"about: first row", kAboutBox, {200, 2}, true},
    {"about: last row", kAboutBox, {200, 235}, true},
    {"about: bottom edge excluded", kAboutBox, {200, 236}, false},
    {"about: top-left corner", kAboutBox, {3, 2}, false},
    {"about: top-right corner", kAboutBox, {401, 2}, false},
    {"about: bottom-left corner", kAboutBox, {3, 235}, false},
    {"about: bottom-right corner", kAboutBox, {401, 235}, false},
    // The corner ellipse has its centre at (45.5, 44.5) and radius 42.5.
    {"about: top-left diagonal inside", kAboutBox, {15, 14}, true},
    {"about: top-left diagonal outside", kAboutBox, {14, 13}, false},
    {"about: top-right diagonal inside", kAboutBox, {389, 14}, true},
    {"about: top-right diagonal outside", kAboutBox, {390, 13}, false},
    {"about: bottom-left diagonal inside", kAboutBox, {15, 223}, true},
    {"about: bottom-left diagonal outside", kAboutBox, {14, 224}, false},
    {"about: bottom-right diagonal inside", kAboutBox, {389, 223}, true},
    {"about: bottom-right diagonal outside", kAboutBox, {390, 224}, false},
};

TEST(RoundRectRegion, PixelsOfTheWindowShapes) {
    for (const PixelCase& c : kPixelCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(regionOf(c.shape).contains(c.pixel), c.inside);
    }
}

// Draws a region as text, '#' for a pixel inside and '.' for one outside, so that a failed
// comparison shows the shape itself. Rows are joined without a newline after the last one.
QString picture(const QRegion& region, const QRect& area) {
    QStringList rows;
    // QRect::bottom() and right() name the last row and column that belong to the rectangle, hence
    // <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            row += region.contains(QPoint(x, y)) ? QLatin1Char('#') : QLatin1Char('.');
        }
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

TEST(RoundRectRegion, SmallShapeHasRoundedCorners) {
    const QString expected = QStringLiteral(
        "..............\n"
        "...########...\n"
        "..##########..\n"
        ".############.\n"
        ".############.\n"
        ".############.\n"
        ".############.\n"
        "..##########..\n"
        "...########...\n"
        "..............");
    // The area is one pixel larger than the 12 x 8 shape on each side, which shows that nothing
    // spills over. With radii of 4 and 3, the top row loses two pixels at each end, the next row
    // one and the third none.
    EXPECT_EQ(picture(roundRectRegion(0, 0, 12, 8, 8, 6), QRect(-1, -1, 14, 10)), expected);
}

TEST(RoundRectRegion, ShapesAreSymmetricWithOneSpanPerRow) {
    // The third shape has odd ellipse sizes and an origin away from zero, so that errors in
    // halving or in the offset show up.
    for (const Shape& s : {kMainWindow, kAboutBox, Shape{"odd sizes", 5, 7, 96, 60, 33, 21}}) {
        SCOPED_TRACE(s.name);
        const QRegion region = regionOf(s);
        for (int y = s.top; y < s.bottom; ++y) {
            int spans = 0;
            bool previous = false;
            for (int x = s.left; x < s.right; ++x) {
                const bool inside = region.contains(QPoint(x, y));
                // The -1 is there because the right edge is excluded: for the main window, column
                // 0 is mirrored by column 632. ASSERT ends the test at the first bad pixel instead
                // of reporting thousands.
                ASSERT_EQ(inside, region.contains(QPoint(s.left + s.right - 1 - x, y)))
                    << "left-right at " << x << ", " << y;
                ASSERT_EQ(inside, region.contains(QPoint(x, s.top + s.bottom - 1 - y)))
                    << "top-bottom at " << x << ", " << y;
                // Adds one where a run of inside pixels begins; a run that starts in the first
                // column counts because previous is false at first.
                spans += inside && !previous;
                previous = inside;
            }
            // Exactly one run means that no row is empty and none has a gap.
            ASSERT_EQ(spans, 1) << "row " << y;
        }
    }
}

TEST(RoundRectRegion, AreaMatchesTheRoundedOutline) {
    for (const Shape& s : {kMainWindow, kAboutBox}) {
        SCOPED_TRACE(s.name);
        qint64 area = 0;
        // The rectangles of a QRegion do not overlap, so their areas can simply be added.
        for (const QRect& r : regionOf(s)) {
            area += qint64(r.width()) * r.height();
        }
        const double rx = s.ellipseWidth / 2.0;
        const double ry = s.ellipseHeight / 2.0;
        // Together the corners lose the box around one ellipse, 4 * rx * ry, less the ellipse
        // itself, pi * rx * ry. For the main window that is about 2988 of 298776 pixels.
        const double cutAway = (4.0 - std::numbers::pi) * rx * ry;
        const double exact = double(s.right - s.left) * (s.bottom - s.top) - cutAway;
        // The tolerance is a share of the corners alone, about 60 pixels for the main window; a
        // share of the whole area would let wrongly rounded corners pass.
        EXPECT_NEAR(double(area), exact, cutAway * 0.02);
    }
}

TEST(RoundRectRegion, UnusualArguments) {
    const QRegion plain(QRect(0, 0, 20, 10));
    EXPECT_EQ(roundRectRegion(0, 0, 20, 10, 0, 0), plain) << "no ellipse: square corners";
    EXPECT_EQ(roundRectRegion(0, 0, 20, 10, 8, 0), plain) << "ellipse with no height";
    EXPECT_EQ(roundRectRegion(0, 0, 20, 10, -8, -8), plain) << "negative ellipse";
    // With a radius of 0.5, the centre of the corner pixel is the centre of the ellipse, so
    // nothing is cut off.
    EXPECT_EQ(roundRectRegion(0, 0, 20, 10, 1, 1), plain) << "ellipse of one pixel";
    EXPECT_EQ(picture(roundRectRegion(20, 10, 0, 0, 8, 6), QRect(0, 0, 20, 10)),
              picture(roundRectRegion(0, 0, 20, 10, 8, 6), QRect(0, 0, 20, 10)))
        << "swapped corners";
    // The ellipse is limited to the size of the rectangle, which then becomes a complete ellipse.
    EXPECT_EQ(picture(roundRectRegion(0, 0, 20, 10, 500, 500), QRect(0, 0, 20, 10)),
              picture(roundRectRegion(0, 0, 20, 10, 20, 10), QRect(0, 0, 20, 10)))
        << "ellipse larger than the rectangle";
    EXPECT_TRUE(roundRectRegion(4, 4, 4, 30, 10, 10).isEmpty()) << "no width";
    EXPECT_TRUE(roundRectRegion(4, 4, 30, 4, 10, 10).isEmpty()) << "no height";
}

// The outline a translucent window paints follows the region's pixels: a pixel
// belongs to the region exactly when its centre lies inside the outline, but
// for centres within a hair of the curve, where the outline's Bézier arcs and
// the exact ellipse may disagree.
TEST(RoundRectOutline, HoldsTheCentresOfTheRegionsPixels) {
    for (const Shape& s : {kMainWindow, kAboutBox, Shape{"odd sizes", 5, 7, 96, 60, 33, 21},
                           Shape{"swapped corners", 96, 60, 5, 7, 33, 21}}) {
        SCOPED_TRACE(s.name);
        const QRegion region = regionOf(s);
        const QPainterPath outline =
            roundRectOutline(s.left, s.top, s.right, s.bottom, s.ellipseWidth, s.ellipseHeight);
        int disagreements = 0;
        // The scan goes one pixel beyond the shape on each side. The minimum and maximum are
        // needed because the last shape has its corners swapped, and a plain loop from top to
        // bottom would check nothing.
        for (int y = std::min(s.top, s.bottom) - 1; y <= std::max(s.top, s.bottom); ++y) {
            for (int x = std::min(s.left, s.right) - 1; x <= std::max(s.left, s.right); ++x) {
                // Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1), so its centre is
                // half a unit further on.
                const QPointF centre(x + 0.5, y + 0.5);
                if (region.contains(QPoint(x, y)) == outline.contains(centre)) {
                    continue;
                }
                const QRectF hair(centre - QPointF(0.02, 0.02), QSizeF(0.04, 0.04));
                // A small square that touches the outline's inside without lying wholly in it is
                // crossed by the curve, which is the only excuse for a disagreement.
                EXPECT_TRUE(outline.intersects(hair) && !outline.contains(hair))
                    << "pixel " << x << ", " << y;
                ++disagreements;
            }
        }
        // Leaves room for one borderline pixel and its mirror images in the other three corners.
        EXPECT_LE(disagreements, 4);
    }
}

TEST(RoundRectOutline, EmptyWithoutWidthOrHeight) {
    EXPECT_TRUE(roundRectOutline(4, 4, 4, 30, 10, 10).isEmpty());
    EXPECT_TRUE(roundRectOutline(4, 4, 30, 4, 10, 10).isEmpty());
    // Without an ellipse the outline is still there and spans the full rectangle, unlike the two
    // cases above.
    EXPECT_EQ(roundRectOutline(0, 0, 20, 10, 0, 0).boundingRect(), QRectF(0, 0, 20, 10));
}

}  // namespace
}  // namespace kalimbra
