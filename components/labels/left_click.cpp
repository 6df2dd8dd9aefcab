// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/labels/left_click.h"

#include <QMouseEvent>

namespace kalimbra {

void LeftClick::press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
}

bool LeftClick::release(QMouseEvent* event, const QRect& area) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    // The press is forgotten before the area is tested, so a release outside also ends it. `area`
    // is in the widget's own coordinates, like the event's position.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    return wasPressed && area.contains(event->position().toPoint());
}

void LeftClick::doubleClick(QMouseEvent* event) {
    // m_pressed stays false here, so the release that follows reports no click.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
    }
}

}  // namespace kalimbra
