// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/shaped_window.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "components/svg_picture.h"

namespace kalimbra {

namespace {

// Chooses how a window gets its shape and applies it. platformShapeMode answers Translucent on
// Wayland or where an X11 screen has a compositing manager, and XShape otherwise. shapeWindow
// masks the window in both modes; in Translucent it also has an event filter fill the antialiased
// outline and cuts the background picture to that same outline. Replies from xcb are allocated
// with malloc, hence the deleter.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// A compositing manager owns the selection _NET_WM_CM_S<n> of the screen it
// composites.
bool screenHasCompositor(xcb_connection_t* connection, int screen) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The argument 1 asks only for an existing atom: if the name was never interned, the answer is
    // XCB_ATOM_NONE and no manager can own the selection.
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

bool x11HasCompositor() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface is null when Qt does not run on X11.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        if (screenHasCompositor(connection, screen)) {
            return true;
        }
    }
    return false;
}

// Paints the window's colour inside the outline, antialiased, before the
// window's own painting and its children's.
class OutlineFill : public QObject {
public:
    OutlineFill(QWidget* window, QPainterPath outline)
        : QObject(window), m_window(window), m_outline(std::move(outline)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter sees the event before the widget does, so the fill lies beneath all else. The
        // painter ends with this block, before the widget opens its own on the same device.
        if (watched == m_window && event->type() == QEvent::Paint) {
            QPainter painter(m_window);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(m_outline, m_window->palette().window());
        }
        // Lets the event go on, so that the window still paints itself.
        return false;
    }

private:
    QWidget* m_window;
    QPainterPath m_outline;
};

}  // namespace

ShapeMode platformShapeMode() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return ShapeMode::Translucent;
    }
    return x11HasCompositor() ? ShapeMode::Translucent : ShapeMode::XShape;
}

void shapeWindow(QWidget* window, const WindowShape& shape, SvgPicture* background,
                 ShapeMode mode) {
    window->setMask(shape.region);
    if (mode == ShapeMode::XShape) {
        return;
    }
    // Belongs before the native window is created: an X11 window's depth, and so its alpha
    // channel, is fixed at creation.
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(new OutlineFill(window, shape.outline));
    // From the window's coordinates to the picture's, which holds for a direct child: with the
    // picture at (0, 30), the point (10, 40) becomes (10, 10).
    background->setOutline(shape.outline.translated(-QPointF(background->pos())));
}

}  // namespace kalimbra
