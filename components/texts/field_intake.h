// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What a text field takes in of what is typed, pasted or dropped into it: in
// capitals in an upper-case field, and no more than its length limit leaves
// room for. Pure functions on texts, so the rule is tested without a window.
#pragma once

#include <QString>

namespace kalimbra {

// The text as a field takes it in: in capitals in an upper-case field.
QString asEntered(const QString& text, bool upperCase);

// The characters a field holding `length` characters, with room for `limit`,
// has for a text put in place of `replaced` of them. A field without a limit
// (a masked field keeps its mask's length) has room for anything.
qsizetype roomFor(qsizetype length, qsizetype limit, qsizetype replaced);
inline constexpr qsizetype kNoLimit = -1;

struct Intake {
    QString text;     // what goes into the field
    bool overflowed;  // more was entered than there was room for: the field beeps
};

// The entered text, or its first part that fits `room`, never half of a
// character that takes two.
Intake fitted(const QString& entered, qsizetype room);

}  // namespace kalimbra
