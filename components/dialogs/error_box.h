// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The general error box and the one wrapper every handler that can fail runs
// through: a kalimbra::Exception ends the handler and shows its message in a
// modal box captioned with the application title, with the stop icon
// and one OK button. Nothing is undone. Nothing else catches.
#pragma once

#include <QString>
#include <utility>

#include "assessment/errors.h"

class QWidget;

namespace kalimbra {

// The message with a full stop appended when its last character comes after
// "." in character code.
QString withFullStop(const QString& message);

// The message as the box shows it: a NUL character, which would end the text
// on screen, becomes U+FFFD.
QString visibleText(const QString& message);

// The message is shown as plain text, never read as rich text.
void showErrorBox(QWidget* parent, const QString& message);

template <typename Handler>
void guarded(QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception& error) {
        showErrorBox(parent, QString::fromStdString(error.message()));
    }
}

}  // namespace kalimbra
