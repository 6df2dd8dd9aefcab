// The part of a pasted or dropped text that a one-line field takes: the text
// up to its first line break, as one-line edit controls do on every desktop.
#pragma once

#include <QString>

namespace kalimbra {

// CR, LF, VT, FF, NEL (U+0085), and the Unicode line and paragraph separators
// (U+2028, U+2029).
bool isLineBreak(QChar c);

// The text before its first line break; the whole text when it has none.
QString firstLine(const QString& text);

}  // namespace kalimbra
