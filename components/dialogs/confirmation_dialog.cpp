// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/dialogs/confirmation_dialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "components/window/screen_follower.h"
#include "components/window/window_placement.h"

namespace kalimbra {

namespace {

// A message box that places itself at the centre of its screen once its
// size is known.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOnScreen(this, screen());
    }
};

// The buttons centred below the icon and the message; a fixed-size dialog
// whose frame offers moving and closing only, never minimising or maximising.
void shapeAsQuestion(QMessageBox& box) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
    box.findChild<QDialogButtonBox*>()->setCenterButtons(true);
}

}  // namespace

bool askConfirmation(QWidget* parent, const QString& message) {
    CentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), message,
                          QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmationDialog"));
    new ScreenFollower(&box, parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    shapeAsQuestion(box);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace kalimbra
