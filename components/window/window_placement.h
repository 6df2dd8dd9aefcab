// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Where a window opens: centred on its screen and wholly inside the screen's
// available area (the screen less its panels), a window larger than that area
// keeping its top-left corner inside it so its top and left edges can be
// reached; and which screen the user works on.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace kalimbra {

// The top-left corner that moves `frame` the least so that it lies wholly
// inside `available`; along a side where it is larger than the area, it is put
// at the area's left or top edge.
QPoint keptInside(const QRect& frame, const QRect& available);

// The top-left corner of a frame of `frame` size centred on `screen`, moved the
// least that keeps it inside `available`.
QPoint centredPosition(const QSize& frame, const QRect& screen, const QRect& available);

// The index of the area among `areas` that `frame` belongs to: the one it
// overlaps most, or, overlapping none, the nearest; -1 when there is none.
qsizetype nearestArea(const QRect& frame, const QList<QRect>& areas);

// Moves `window` there on `screen`, the primary screen when none is given.
void centreOnScreen(QWidget* window, const QScreen* screen);

// The screen under the mouse pointer, where the user is working: with two
// monitors, the one the pointer is on; the primary screen when it is on none.
QScreen* screenUnderPointer();

}  // namespace kalimbra
