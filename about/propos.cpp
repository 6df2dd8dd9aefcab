// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "about/propos.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>

#include "about/propos_builder.h"
#include "about/propos_design.h"
#include "components/pictures/svg_picture.h"
#include "components/window/screen_follower.h"
#include "components/window/shaped_window.h"
#include "components/window/window_placement.h"
#include "components/window/window_shape.h"

namespace kalimbra {

TProposForm::TProposForm(QWidget* parent) : TProposForm(TextFader::steadyClock(), parent) {}

TProposForm::TProposForm(TextFader::Clock clock, QWidget* parent)
    : TProposForm(clock, clock(), parent) {}

TProposForm::TProposForm(TextFader::Clock clock, std::int64_t cycleStart, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ProposForm"));
    setWindowTitle(QStringLiteral(" A propos"));
    setAccessibleName(QStringLiteral("A propos"));
    setFixedSize(kAboutBoxSize);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    buildAboutBoxDesign(this, clock, cycleStart);
    new ScreenFollower(this, parent);
    FormCreate();
}

void TProposForm::FormCreate() {
    const int left = kAboutShapeOrigin.x();
    const int top = kAboutShapeOrigin.y();
    shapeWindow(
        this,
        roundRectShape(left, top, width(), height(), kAboutCornerEllipse, kAboutCornerEllipse),
        findChild<SvgPicture*>(QStringLiteral("Image1"), Qt::FindDirectChildrenOnly));
}

void TProposForm::PopupMenu1Popup() {
    reject();
}

// Every opening places the box at the centre of the screen.
void TProposForm::setVisible(bool visible) {
    if (visible && !isVisible()) {
        centreOnScreen();
    }
    QDialog::setVisible(visible);
}

void TProposForm::centreOnScreen() {
    const QWidget* owner = parentWidget();
    kalimbra::centreOnScreen(this, owner != nullptr ? owner->screen() : nullptr);
}

// The controls pass context-menu requests on, so every one within the shape
// ends here.
void TProposForm::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    PopupMenu1Popup();
}

// The box binds no key: Escape and Enter leave it open.
void TProposForm::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace kalimbra
