// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hidden summary field RichEdit1: a read-only text that holds the sheet
// summary exactly, CR LF line breaks included, for the Copy command.
//
// The field lies outside its window, so only the keyboard and assistive
// technologies reach its text: the summary goes into the editor, which lays
// it out in the field's own face, when the field takes the focus or while
// accessibility is active, and not before; so does the field's font.
#pragma once

#include <QAccessible>
#include <QPlainTextEdit>
#include <QString>

namespace kalimbra {

class SummaryField : public QPlainTextEdit, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit SummaryField(QWidget* parent = nullptr);
    ~SummaryField() override;

    void setSummary(const QString& summary);
    QString summary() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void showSummary();

    QString m_summary;
    bool m_summaryShown = false;
    bool m_accessibilityActive;
};

}  // namespace kalimbra
