// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kalimbra {

QPoint centredPosition(const QSize& frame, const QRect& screen, const QRect& available) {
    QRect box(QPoint(0, 0), frame);
    box.moveCenter(screen.center());
    // Only the corner is clamped: a frame 2000 wide on a screen 1920 wide would start at -40 and
    // is moved to 0. The inner max keeps the bounds in order for an empty area, whose right lies
    // before its left; std::clamp requires that.
    return {std::clamp(box.left(), available.left(), std::max(available.left(), available.right())),
            std::clamp(box.top(), available.top(), std::max(available.top(), available.bottom()))};
}

void centreOnScreen(QWidget* window, const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // The frame's size is used because move() places a window by its frame's corner.
    window->move(centredPosition(window->frameGeometry().size(), screen->geometry(),
                                 screen->availableGeometry()));
}

QScreen* screenUnderPointer() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace kalimbra
