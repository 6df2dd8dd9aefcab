// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Silence for screen readers during a change that the focus announcement
// after it reads whole.
#pragma once

#include <QAccessible>

namespace kalimbra {

// While it lives, accessibility events are not sent: for changes a screen
// reader must not hear before the focus announcement that follows them,
// which reads their result.
class QuietAccessibility {
public:
    QuietAccessibility() : m_previous(QAccessible::installUpdateHandler(&ignore)) {}
    ~QuietAccessibility() { QAccessible::installUpdateHandler(m_previous); }
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;

private:
    static void ignore(QAccessibleEvent*) {}

    QAccessible::UpdateHandler m_previous;
};

}  // namespace kalimbra
