// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A frameless top-level window cut to its shape in the way the platform can
// show it. Where top-level windows are composited (Wayland always, X11 while a
// compositing manager runs) the window is translucent: its colour and its
// background picture are painted only inside the outline, antialiased at its
// edge. Elsewhere (X11 with no compositor, and Windows) the region is the
// window's X shape or window region and nothing else changes. The region is
// also the window's input shape, so clicks outside it reach what lies behind
// on every platform; on X11 it cuts the window even when a compositor gives it
// no alpha channel. The platform's mode is chosen at build time
// (platform_shape_mode_<platform>.cpp).
#pragma once

#include "components/window/window_shape.h"

class QWidget;

namespace kalimbra {

class SvgPicture;

enum class ShapeMode {
    Region,
    Translucent,
};

// Translucent on Wayland and on X11 while a compositing manager owns the
// screen; the region otherwise.
ShapeMode platformShapeMode();

// To be called before the window is first shown. `background` is the picture
// that covers the window, a direct child of it: opaque, so replayed at each
// paint where no outline cuts it.
void shapeWindow(QWidget* window, const WindowShape& shape, SvgPicture* background,
                 ShapeMode mode = platformShapeMode());

}  // namespace kalimbra
