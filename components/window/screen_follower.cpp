// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/screen_follower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "components/window/window_placement.h"

namespace kalimbra {

ScreenFollower::ScreenFollower(QWidget* window, const QWidget* owner)
    : QObject(window), m_window(window), m_owner(owner) {
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenFollower::screenRemoved);
    window->installEventFilter(this);
}

// The native windows exist once shown; a window's native window may also be
// made anew, so every showing connects again what is not connected.
bool ScreenFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Show) {
        watchWindows();
        // After the showing has ended: the command line's geometry comes last.
        schedule(Move::IntoNearestScreen);
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFollower::watchWindows() {
    if (const QWindow* window = m_window->windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &ScreenFollower::watchScreen,
                Qt::UniqueConnection);
    }
    if (m_owner != nullptr && m_owner->windowHandle() != nullptr) {
        connect(m_owner->windowHandle(), &QWindow::screenChanged, this,
                &ScreenFollower::ownerChangedScreen, Qt::UniqueConnection);
    }
    watchScreen(m_window->screen());
}

void ScreenFollower::watchScreen(QScreen* screen) {
    if (screen == m_screen) {
        return;
    }
    disconnect(m_geometryWatch);
    disconnect(m_availableGeometryWatch);
    m_screen = screen;
    if (screen != nullptr) {
        m_geometryWatch = connect(screen, &QScreen::geometryChanged, this,
                                  &ScreenFollower::screenGeometryChanged);
        m_availableGeometryWatch = connect(screen, &QScreen::availableGeometryChanged, this,
                                           &ScreenFollower::screenGeometryChanged);
    }
}

// Qt hands the windows of a removed screen to the primary screen right after
// this signal, whatever their position: the window is moved on the next turn.
void ScreenFollower::screenRemoved(const QScreen* screen) {
    if (m_window->isVisible() && m_window->screen() == screen) {
        schedule(Move::CentreOnRemainingScreen);
    }
}

void ScreenFollower::screenGeometryChanged() {
    if (m_window->isVisible()) {
        schedule(Move::CentreOnItsScreen);
    }
}

void ScreenFollower::ownerChangedScreen() {
    if (m_window->isVisible()) {
        schedule(Move::CentreOnItsScreen);
    }
}

void ScreenFollower::schedule(Move move) {
    const bool idle = m_scheduled == Move::None;
    m_scheduled = std::max(m_scheduled, move);
    if (idle) {
        QMetaObject::invokeMethod(this, &ScreenFollower::moveAsScheduled, Qt::QueuedConnection);
    }
}

void ScreenFollower::moveAsScheduled() {
    const Move move = std::exchange(m_scheduled, Move::None);
    if (!m_window->isVisible()) {
        return;
    }
    if (move == Move::IntoNearestScreen) {
        moveIntoNearestScreen();
    } else {
        centreOnScreen(m_window, screenToCentreOn(move));
    }
}

void ScreenFollower::moveIntoNearestScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> geometries;
    for (const QScreen* screen : screens) {
        geometries.append(screen->geometry());
    }
    // The native window's: the widget learns of a geometry that Qt applied from
    // the command line only when the window system confirms it.
    const QRect frame = m_window->windowHandle()->frameGeometry();
    const qsizetype nearest = nearestArea(frame, geometries);
    if (nearest < 0) {
        return;
    }
    const QPoint position = keptInside(frame, screens[nearest]->availableGeometry());
    if (position != frame.topLeft()) {
        m_window->move(position);
    }
}

QScreen* ScreenFollower::screenToCentreOn(Move move) const {
    if (m_owner != nullptr) {
        return m_owner->screen();
    }
    return move == Move::CentreOnRemainingScreen ? screenUnderPointer() : m_window->screen();
}

}  // namespace kalimbra
