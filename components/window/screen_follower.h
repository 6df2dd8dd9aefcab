// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Keeps a shown window on the monitors the user has, as they come and go.
// Once shown, a window lies wholly inside the available area of the monitor it
// lies most on: one placed elsewhere (as a geometry from the command line may)
// is moved the least that brings it there. When the geometry of its monitor
// changes it is centred on that monitor again; when its monitor goes away, on
// the monitor under the pointer. A dialog is centred on its owner's monitor
// instead, and follows its owner to another monitor. Only its showing, the
// screens' signals and its owner's change of monitor move a window, never its
// own moves: a window manager that moves it too is never answered back.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

namespace kalimbra {

class ScreenFollower : public QObject {
    Q_OBJECT

public:
    // Follows the screens for the top-level `window`, whose child it becomes;
    // an `owner` makes it a dialog of that window.
    explicit ScreenFollower(QWidget* window, const QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the next turn of the event loop does; a later need overrides an
    // earlier, lesser one.
    enum class Move { None, IntoNearestScreen, CentreOnItsScreen, CentreOnRemainingScreen };

    void watchWindows();
    void watchScreen(QScreen* screen);
    void screenRemoved(const QScreen* screen);
    void screenGeometryChanged();
    void ownerChangedScreen();
    void schedule(Move move);
    void moveAsScheduled();
    void moveIntoNearestScreen();
    QScreen* screenToCentreOn(Move move) const;

    QWidget* m_window;
    QPointer<const QWidget> m_owner;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_geometryWatch;
    QMetaObject::Connection m_availableGeometryWatch;
    Move m_scheduled = Move::None;
};

}  // namespace kalimbra
