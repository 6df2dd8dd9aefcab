// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/window/shaped_window.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

#include "components/pictures/svg_picture.h"

namespace kalimbra {

namespace {

// Paints the window's colour inside the outline, antialiased, before the
// window's own painting and its children's.
class OutlineFill : public QObject {
public:
    // As a child of the window the filter is deleted with it, so m_window stays valid for the
    // filter's lifetime.
    OutlineFill(QWidget* window, QPainterPath outline)
        : QObject(window), m_window(window), m_outline(std::move(outline)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint) {
            QPainter painter(m_window);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(m_outline, m_window->palette().window());
        }
        // False lets the paint event go on to the window. The painter has already ended with its
        // block, as two painters cannot be active on one widget.
        return false;
    }

private:
    QWidget* m_window;
    QPainterPath m_outline;
};

}  // namespace

void shapeWindow(QWidget* window, const WindowShape& shape, SvgPicture* background,
                 ShapeMode mode) {
    window->setMask(shape.region);
    background->setOpaque(true);
    if (mode == ShapeMode::Region) {
        return;
    }
    // Pixels left unpainted now stay transparent, so the window's colour has to come from
    // OutlineFill.
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(new OutlineFill(window, shape.outline));
    // The outline is in window coordinates; a background at (3, 5) needs it moved by (-3, -5).
    background->setOutline(shape.outline.translated(-QPointF(background->pos())));
}

}  // namespace kalimbra
