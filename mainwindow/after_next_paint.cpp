// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/after_next_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace kalimbra {

namespace {

// Watches the widget it is the child of, and goes with its work.
class NextPaintWatch final : public QObject {
public:
    NextPaintWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_work(std::move(work)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_work));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

}  // namespace

void afterNextPaint(QWidget* widget, std::function<void()> work) {
    new NextPaintWatch(widget, std::move(work));
}

}  // namespace kalimbra
