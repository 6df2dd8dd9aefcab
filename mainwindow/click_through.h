// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A press on a widget passed on as a click: any button pressed on the widget
// becomes, once the press has been handled, one left press and release on the
// widget that then lies under the pointer, inside the application only and
// never into a window behind a modal one. Its own click is not passed on
// again. The main window's chart passes its presses on so.
#pragma once

#include <QObject>

class QWidget;

namespace kalimbra {

class ClickThrough : public QObject {
    Q_OBJECT

public:
    // Passes on the presses that `pressed` reports; a child of `parent`.
    template <typename Widget, typename Signal>
    ClickThrough(Widget* widget, Signal pressed, QObject* parent) : QObject(parent) {
        connect(widget, pressed, this, &ClickThrough::pressed);
    }

private:
    void pressed();
    void clickUnderPointer();

    bool m_clicking = false;
};

}  // namespace kalimbra
