// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The part of a pasted or dropped text that a one-line field takes: the text
// up to its first line break, as one-line edit controls do on every desktop.
#pragma once

#include <QString>

namespace kalimbra {

// The text before its first line break (CR, LF, VT, FF, NEL U+0085, and the
// Unicode line and paragraph separators U+2028 and U+2029); the whole text
// when it has none.
QString firstLine(const QString& text);

}  // namespace kalimbra
