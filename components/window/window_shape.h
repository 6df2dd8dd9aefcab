// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The rounded-rectangle window shape, built like the platform's rounded
// region: from (left, top) to (right, bottom) with the right and bottom edges
// excluded, the corners the quarters of an ellipse of the given size. A pixel
// belongs to the shape when its centre lies inside the rounded outline; the
// shape is symmetric about both of its middle lines.
#pragma once

#include <QPainterPath>
#include <QRegion>

namespace kalimbra {

// Swapped corners are put in order; an ellipse wider or taller than the
// rectangle is cut down to the rectangle's size; an ellipse with no width or
// no height gives square corners.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight);

// The rounded outline that roundRectRegion's pixels follow, with the same
// arguments: the region holds the pixels whose centre lies inside it.
QPainterPath roundRectOutline(int left, int top, int right, int bottom, int ellipseWidth,
                              int ellipseHeight);

struct WindowShape {
    QRegion region;        // the pixels that belong to the window
    QPainterPath outline;  // the outline they follow, in the same coordinates
};

// Both of the above, with the same arguments.
WindowShape roundRectShape(int left, int top, int right, int bottom, int ellipseWidth,
                           int ellipseHeight);

}  // namespace kalimbra
