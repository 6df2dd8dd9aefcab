// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fields/date_mask_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "components/dialogs/error_box.h"
#include "components/texts/date_field_rule.h"

namespace kalimbra {

namespace {

const QString kCheckMessage =
    QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications");

// Qt's input mask keeps the shape through every edit: '0' is a digit position
// that may stay empty, the blank shows as '_'. The day/month rule of the field
// is applied before a text goes in, and the year is checked on leaving.
QString inputMaskFor(QChar separator) {
    static const QString kMaskCharacters = QStringLiteral("AaNnXx90DdHhBb#><!;[]{}\\");
    const QString literal =
        kMaskCharacters.contains(separator) ? QStringLiteral("\\") + separator : QString(separator);
    return QStringLiteral("00") + literal + QStringLiteral("00") + literal + QStringLiteral("00;") +
           kEmptyDatePosition;
}

}  // namespace

DateMaskEdit::DateMaskEdit(QChar dateSeparator, QWidget* parent)
    : FlatLineEdit(parent), m_separator(dateSeparator) {
    setInputMask(inputMaskFor(dateSeparator));
    // Every character arrives as a key event, so the filter sees it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDateText(QString());
}

void DateMaskEdit::setDateText(const QString& text) {
    setText(fitDateFieldText(text, m_separator));
    m_enteredText = displayText();
}

QString DateMaskEdit::dateText() const {
    return readDateFieldText(displayText());
}

QChar DateMaskEdit::dateSeparator() const {
    return m_separator;
}

void DateMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        FlatLineEdit::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Escape) {
        event->setAccepted(restoreEnteredText());
    } else if (isEnterKey(*event)) {
        check();
    } else if (isCharacterKey(*event) && !isDateText(event->text())) {
        rejectKey();
    } else {
        FlatLineEdit::keyPressEvent(event);
    }
}

void DateMaskEdit::focusInEvent(QFocusEvent* event) {
    FlatLineEdit::focusInEvent(event);
    if (!m_refocusing && !isWindowFocusChange(event->reason())) {
        m_enteredText = displayText();
    }
}

void DateMaskEdit::focusOutEvent(QFocusEvent* event) {
    FlatLineEdit::focusOutEvent(event);
    if (!isWindowFocusChange(event->reason())) {
        check();
    }
}

bool DateMaskEdit::isDateText(const QString& typed) const {
    for (const QChar c : typed) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != m_separator) {
            return false;
        }
    }
    return true;
}

// The whole field takes the pasted line through the rule.
void DateMaskEdit::insertPasted(const QString& line) {
    if (line.isEmpty()) {
        return;
    }
    // Through insert(), so the paste is an edit of the user's that Undo takes back.
    selectAll();
    insert(fitPastedDateText(line, m_separator));
}

bool DateMaskEdit::restoreEnteredText() {
    if (displayText() == m_enteredText) {
        return false;
    }
    setText(m_enteredText);
    return true;
}

void DateMaskEdit::check() {
    if (isReadOnly() || m_failurePending || displayText() == m_enteredText ||
        firstEmptyYearPosition(displayText()) < 0) {
        return;
    }
    m_failurePending = true;
    QApplication::beep();
    // The focus may be on its way to another field: take it back and show the
    // box from the event loop, never from inside the focus change.
    QTimer::singleShot(0, this, &DateMaskEdit::reportFailedCheck);
}

void DateMaskEdit::reportFailedCheck() {
    if (!isVisible()) {
        m_failurePending = false;
        return;
    }
    m_refocusing = true;
    setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
    const int emptyYearPosition = firstEmptyYearPosition(displayText());
    if (emptyYearPosition >= 0) {
        setCursorPosition(emptyYearPosition);
    }
    const QPointer<DateMaskEdit> alive(this);
    showErrorBox(this, kCheckMessage);
    if (alive) {
        m_failurePending = false;
    }
}

}  // namespace kalimbra
