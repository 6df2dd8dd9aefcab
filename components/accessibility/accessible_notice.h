// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A notice for screen readers alone: an invisible child of a window, a
// notification to assistive technologies, which say it as it appears. It
// stands outside its window's area, one pixel in size, and takes no focus, so
// it never shows on screen.
#pragma once

#include <QWidget>

namespace kalimbra {

class AccessibleNotice : public QWidget {
    Q_OBJECT

public:
    explicit AccessibleNotice(QWidget* window);

    // Puts out `text` as a new notification.
    void announce(const QString& text);
};

// Announces `text` to the screen readers listening, through the notice of
// `window`, made at its first use; nothing when no screen reader listens.
void announceToScreenReaders(QWidget* window, const QString& text);

}  // namespace kalimbra
