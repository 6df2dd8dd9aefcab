// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What a screen reader finds on a flat field: an editable text, read-only or
// not, named after its caption, its text as its value, with its caret, its
// selection and the edits of assistive technologies, as Qt's own interface of
// a line edit gives them; but its text is one run of attributes, where Qt
// 6.4's gives a run of no character at each offset, which a screen reader
// reading a line in its runs ends one character short ("Maxim" for
// "Maxime").
#pragma once

class QAccessibleInterface;

namespace kalimbra {

class FlatLineEdit;

QAccessibleInterface* flatLineEditAccessible(FlatLineEdit* field);

}  // namespace kalimbra
