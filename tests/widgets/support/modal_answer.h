// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Answers the next modal dialog of a test: once a modal widget is active, the
// handler runs on it (typically reading it and clicking a button). Polls
// through the event loop, which the dialog's own loop keeps running.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kalimbra::testing {

inline void whenModalShows(std::function<void(QWidget*)> handler, int attemptsLeft = 500) {
    QTimer::singleShot(10, [handler = std::move(handler), attemptsLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            handler(modal);
        } else if (attemptsLeft > 0) {
            whenModalShows(std::move(handler), attemptsLeft - 1);
        }
    });
}

}  // namespace kalimbra::testing
