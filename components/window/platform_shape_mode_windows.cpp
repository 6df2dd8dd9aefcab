// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The shape mode on Windows: the region becomes the window region, which cuts
// the window and its input alike.
#include "components/window/shaped_window.h"

namespace kalimbra {

ShapeMode platformShapeMode() {
    return ShapeMode::Region;
}

}  // namespace kalimbra
