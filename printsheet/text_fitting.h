// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The sheet's text-fitting rule: a text box prints one line, the words that
// fit its width, and nothing grows. Words end after a blank or a hyphen, which
// stays with the word before. A text's width is its advance width plus one
// pixel at 96 dpi, compared with the box's width in pixels. Words go on the
// line while its width stays at most the box's; a first word alone too wide
// is cut to its longest leading part narrower than the box. A line break in
// the text ends what the box can print.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

namespace kalimbra {

// Advance width of a text in pixels at 96 dpi.
using AdvanceWidth = std::function<double(const QString&)>;

// The words of a text, each with the blank or hyphen that ends it.
QList<QString> splitWords(const QString& text);

// The single line that a box `boxWidthPixels` wide prints of `text`.
QString fitLine(const QString& text, int boxWidthPixels, const AdvanceWidth& advance);

// The same, measured in `font` (set in pixels at 96 dpi), unhinted, so that
// the result is the same on every screen and printer.
QString fitLine(const QString& text, int boxWidthPixels, const QFont& font);

}  // namespace kalimbra
