// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The shape mode on Linux: Wayland composites always, X11 while a compositing
// manager owns a screen.
#include "components/window/shaped_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace kalimbra {

namespace {

// Picks the shape mode from the display system in use. A Wayland platform name settles it at once;
// otherwise the X server is asked, screen by screen, for a compositing manager. The queries wait
// for their replies, so the answer holds for the moment of the call. XCB leaves replies to the
// caller to free, which XcbReply does on every return path.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// A compositing manager owns the selection _NET_WM_CM_S<n> of the screen it
// composites.
bool screenHasCompositor(xcb_connection_t* connection, int screen) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The argument 1 asks for the atom only if it exists. If no client has created the name, the
    // reply is XCB_ATOM_NONE and nobody can own that selection. Errors aren't collected: a failed
    // request shows as a null reply and counts as no compositor.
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
    // Null when Qt runs on a platform other than X11; the caller then falls back to Region.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        // One composited screen is enough for the whole display.
        if (screenHasCompositor(connection, screen)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShapeMode platformShapeMode() {
    // A prefix test, so that variants such as "wayland-egl" match too.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return ShapeMode::Translucent;
    }
    return x11HasCompositor() ? ShapeMode::Translucent : ShapeMode::Region;
}

}  // namespace kalimbra
