// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The confirmation dialog: the modal yes/no question with caption
// "Confirmation", the question icon, the message, and the buttons "&Oui"
// (default, Enter) and "&Non" (cancel: Escape and the close box), centred on
// the screen, the buttons centred below the message; a fixed-size dialog that
// cannot be minimised or maximised. Typing O or N chooses its button.
#pragma once

#include <QString>

class QWidget;

namespace kalimbra {

// True only when "&Oui" is chosen.
bool askConfirmation(QWidget* parent, const QString& message);

}  // namespace kalimbra
