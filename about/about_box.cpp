// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "about/about_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>

#include "about/about_box_builder.h"
#include "about/about_box_design.h"
#include "components/pictures/svg_picture.h"
#include "components/window/screen_follower.h"
#include "components/window/shaped_window.h"
#include "components/window/window_placement.h"
#include "components/window/window_shape.h"

namespace kalimbra {

AboutBox::AboutBox(QWidget* parent) : AboutBox(TextFader::steadyClock(), parent) {}

AboutBox::AboutBox(TextFader::Clock clock, QWidget* parent) : AboutBox(clock, clock(), parent) {}

AboutBox::AboutBox(TextFader::Clock clock, std::int64_t cycleStart, QWidget* parent)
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
    cutToShape();
}

void AboutBox::cutToShape() {
    const int left = kAboutShapeOrigin.x();
    const int top = kAboutShapeOrigin.y();
    shapeWindow(
        this,
        roundRectShape(left, top, width(), height(), kAboutCornerEllipse, kAboutCornerEllipse),
        findChild<SvgPicture*>(QStringLiteral("Image1"), Qt::FindDirectChildrenOnly));
}

void AboutBox::closeFromContextMenu() {
    reject();
}

// Every opening places the box at the centre of the screen.
void AboutBox::setVisible(bool visible) {
    if (visible && !isVisible()) {
        centreOnScreen();
    }
    QDialog::setVisible(visible);
}

void AboutBox::centreOnScreen() {
    const QWidget* owner = parentWidget();
    kalimbra::centreOnScreen(this, owner != nullptr ? owner->screen() : nullptr);
}

// The controls pass context-menu requests on, so every one within the shape
// ends here.
void AboutBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    closeFromContextMenu();
}

// The box binds no key: Escape and Enter leave it open.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

}  // namespace kalimbra
