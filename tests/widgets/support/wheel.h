// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Turns the mouse wheel over the middle of a widget, as the window system
// delivers a turn to the widget under the pointer: a spontaneous event, so Qt
// gives the wheel focus to a widget that takes it that way, and a turn the
// widget leaves goes on to its parent. Returns whether the turn was taken.
#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace kalimbra::testing {

// `angle` in eighths of a degree: one notch of a common wheel is 120, away
// from the user (up) when positive.
inline bool turnWheel(QWidget* widget, int angle) {
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent turn(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QCoreApplication::instance()->notify(widget, &turn);
    return turn.isAccepted();
}

}  // namespace kalimbra::testing
