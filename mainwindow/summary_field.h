// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hidden summary field RichEdit1: a read-only text that holds the sheet
// summary exactly, CR LF line breaks included, for the Copy command.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace kalimbra {

class SummaryField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SummaryField(QWidget* parent = nullptr);

    void setSummary(const QString& summary);
    QString summary() const;

private:
    QString m_summary;
};

}  // namespace kalimbra
