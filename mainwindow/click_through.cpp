// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/click_through.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace kalimbra {

void ClickThrough::pressed() {
    // The click sent below may land on the watched widget itself and report a press again; without
    // this check it would repeat endlessly.
    if (m_clicking) {
        return;
    }
    // Queued, so the pointer and the widget under it are looked up only after the current press
    // has been handled.
    QMetaObject::invokeMethod(this, &ClickThrough::clickUnderPointer, Qt::QueuedConnection);
}

void ClickThrough::clickUnderPointer() {
    const QPoint global = QCursor::pos();
    QWidget* target = QApplication::widgetAt(global);
    const QWidget* modal = QApplication::activeModalWidget();
    if (target == nullptr || (modal != nullptr && target->window() != modal)) {
        return;
    }
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent returns only when the event has been handled, so the flag covers the whole of both
    // deliveries.
    m_clicking = true;
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    m_clicking = false;
}

}  // namespace kalimbra
