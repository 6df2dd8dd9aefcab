// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/accessibility/accessible_notice.h"

#include <QAccessible>

namespace kalimbra {

// Has screen readers speak a message through a one-pixel child widget, created at a window's first
// announcement and reused afterwards; it takes no focus or mouse events and is placed just past
// the right edge.
AccessibleNotice::AccessibleNotice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("accessibleNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->width(), 0, 1, 1);
}

// Screen readers say a notification when it starts showing.
void AccessibleNotice::announce(const QString& text) {
    // Showing a visible widget does nothing, so a repeated announcement needs the hide first; the
    // name is set before the notice shows again.
    hide();
    setAccessibleName(text);
    show();
}

void announceToScreenReaders(QWidget* window, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    auto* notice = window->findChild<AccessibleNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new AccessibleNotice(window);
    }
    notice->announce(text);
}

}  // namespace kalimbra
