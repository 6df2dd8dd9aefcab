// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/picture_button.h"

namespace kalimbra {

PictureButton::PictureButton(const QString& resource, QSize naturalSize, QWidget* parent)
    : SvgPicture(resource, naturalSize, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    m_click.press(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // release() has already cleared the press when the signal goes out, so a slot finds the button
    // ready for a new click.
    if (m_click.release(event, rect())) {
        emit clicked();
    }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Leaves m_click unpressed, so the second release emits no signal.
    LeftClick::doubleClick(event);
}

}  // namespace kalimbra
