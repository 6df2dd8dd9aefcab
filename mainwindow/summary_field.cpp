// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/summary_field.h"

namespace kalimbra {

SummaryField::SummaryField(QWidget* parent)
    : QPlainTextEdit(parent), m_accessibilityActive(QAccessible::isActive()) {
    setReadOnly(true);
    // Reached only with the keyboard: a press would start a drag nothing accepts.
    setFocusPolicy(Qt::TabFocus);
    setTabChangesFocus(true);
    QAccessible::installActivationObserver(this);
}

SummaryField::~SummaryField() {
    QAccessible::removeActivationObserver(this);
}

void SummaryField::setSummary(const QString& summary) {
    m_summary = summary;
    m_summaryShown = false;
    if (hasFocus() || m_accessibilityActive) {
        showSummary();
    }
}

QString SummaryField::summary() const {
    return m_summary;
}

void SummaryField::focusInEvent(QFocusEvent* event) {
    showSummary();
    QPlainTextEdit::focusInEvent(event);
}

// The editor lays its text out again in every new font; until the summary is
// shown its font waits with it.
void SummaryField::changeEvent(QEvent* event) {
    const bool fontChange =
        event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange;
    if (fontChange && !m_summaryShown) {
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void SummaryField::accessibilityActiveChanged(bool active) {
    m_accessibilityActive = active;
    if (active) {
        showSummary();
    }
}

void SummaryField::showSummary() {
    if (!m_summaryShown) {
        document()->setDefaultFont(font());
        setPlainText(QString(m_summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_summaryShown = true;
    }
}

}  // namespace kalimbra
