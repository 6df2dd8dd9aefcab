// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/dialogs/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "components/application_title.h"
#include "components/window/screen_follower.h"

namespace kalimbra {

namespace {

// Ctrl+C copies the message, as message boxes let one do on Windows, so that
// it can be pasted into a report.
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text());
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

QString visibleText(const QString& message) {
    QString visible = message;
    visible.replace(QChar(0), QChar::ReplacementCharacter);
    return visible;
}

void showErrorBox(QWidget* parent, const QString& message) {
    ErrorBox box(QMessageBox::Critical, applicationTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    new ScreenFollower(&box, parent);
    // Plain text, so a message quoting the user's input shows it as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(visibleText(withFullStop(message)));
    box.exec();
}

}  // namespace kalimbra
