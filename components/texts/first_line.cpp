// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/first_line.h"

#include <algorithm>

namespace kalimbra {

namespace {

// Cuts a text before its first line break by searching for the break and keeping as many
// characters as precede it.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            return true;
        default:
            return false;
    }
}

}  // namespace

QString firstLine(const QString& text) {
    const auto lineBreak = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    // Without a break the distance is the full size; "ab\r\ncd" gives 2, hence "ab".
    return text.first(lineBreak - text.cbegin());
}

}  // namespace kalimbra
