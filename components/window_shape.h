// The rounded-rectangle window shape, built like the platform's rounded
// region: from (left, top) to (right, bottom) with the right and bottom edges
// excluded, the corners the quarters of an ellipse of the given size.
#pragma once

#include <QRegion>

namespace kalimbra {

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight);

}  // namespace kalimbra
