// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A left click on a widget, as the picture buttons and the link labels take
// it: a left press, then a left release over the widget. Other buttons are
// ignored, so they pass on to the parent; a double click is one click.
#pragma once

#include <QRect>

class QMouseEvent;

namespace kalimbra {

class LeftClick {
public:
    void press(QMouseEvent* event);
    // True when this release ends a click inside `area`.
    bool release(QMouseEvent* event, const QRect& area);
    // The second press of a double click starts no click of its own.
    static void doubleClick(QMouseEvent* event);

private:
    bool m_pressed = false;
};

}  // namespace kalimbra
