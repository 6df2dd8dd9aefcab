// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The part of a text that one line holds: what a one-line field takes of a
// pasted or dropped text, as one-line edit controls do on every desktop, and
// what a box of the printed sheet prints (the painter would draw a line feed
// as a blank that the measure does not count).
#pragma once

#include <QString>

namespace kalimbra {

// The text before its first line break (CR, LF, VT, FF, NEL U+0085, and the
// Unicode line and paragraph separators U+2028 and U+2029); the whole text
// when it has none.
QString firstLine(const QString& text);

}  // namespace kalimbra
