// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The masked date field ("!99/99/00"): the date-field rule for texts put into
// it; typing digits over the digit positions with the caret passing over the
// separators; Backspace and Delete putting '_' in place of digits; Escape
// restoring the text the field had when it received the focus; and, after a
// change, the check on Enter and on leaving the field that both year positions
// hold digits. A failed check beeps, keeps the focus in the field with the
// caret on the first empty year position and shows the general error box with
// "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les
// modifications".
//
// Texts go in through setDateText(), which applies the rule; QLineEdit::text()
// leaves out the empty positions, so other parts read dateText(). The first
// line of a pasted text replaces the whole field through the rule. A
// read-only field takes no typing and runs no check.
#pragma once

#include "components/fields/flat_line_edit.h"

namespace kalimbra {

class DateMaskEdit : public FlatLineEdit {
    Q_OBJECT

public:
    explicit DateMaskEdit(QChar dateSeparator, QWidget* parent = nullptr);

    // Puts a text into the field through the date-field rule.
    void setDateText(const QString& text);
    // The eight characters shown, each '_' read as a blank.
    QString dateText() const;

    QChar dateSeparator() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertPasted(const QString& line) override;

private:
    bool isDateText(const QString& typed) const;
    bool restoreEnteredText();
    void check();
    void reportFailedCheck();

    QChar m_separator;
    // The text when the field was last entered; Escape brings it back.
    QString m_enteredText;
    bool m_failurePending = false;
    bool m_refocusing = false;
};

}  // namespace kalimbra
