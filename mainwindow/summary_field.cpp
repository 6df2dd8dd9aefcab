// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/summary_field.h"

namespace kalimbra {

SummaryField::SummaryField(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Reached only with the keyboard: a press would start a drag nothing accepts.
    setFocusPolicy(Qt::TabFocus);
    setTabChangesFocus(true);
}

void SummaryField::setSummary(const QString& summary) {
    m_summary = summary;
    setPlainText(QString(summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString SummaryField::summary() const {
    return m_summary;
}

}  // namespace kalimbra
