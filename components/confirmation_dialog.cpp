#include "components/confirmation_dialog.h"

#include <QMessageBox>
#include <QPushButton>

#include "components/window_placement.h"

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

}  // namespace

bool askConfirmation(QWidget* parent, const QString& message) {
    CentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), message,
                          QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmationDialog"));
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace kalimbra
