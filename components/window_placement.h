// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Where a window opens: centred on its screen, its top-left corner kept in the
// screen's available area, so a window larger than the screen still shows its
// top and left edges and can be reached; and which screen the user works on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace kalimbra {

// The top-left corner of a frame of `frame` size centred on `screen`, moved
// into `available` where it would lie outside it.
QPoint centredPosition(const QSize& frame, const QRect& screen, const QRect& available);

// Moves `window` there on `screen`, the primary screen when none is given.
void centreOnScreen(QWidget* window, const QScreen* screen);

// The screen under the mouse pointer, where the user is working: with two
// monitors, the one the pointer is on; the primary screen when it is on none.
QScreen* screenUnderPointer();

}  // namespace kalimbra
