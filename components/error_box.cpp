/*
 * Shows an error message in a modal box, first adding a full stop where the last character sorts
 * above '.': '?' gets one, '!' does not.
 */
#include "components/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace kalimbra {

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    withFullStop(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}

}  // namespace kalimbra
