/*
 * Turns a left press and a left release inside the widget into one clicked() signal, m_pressed
 * carrying the press to the release. Other buttons are ignored, which lets them reach the parent.
 * A double click's second press leaves m_pressed unset, so its release emits nothing.
 */
#include "components/picture_button.h"

#include <QMouseEvent>

namespace kalimbra {

PictureButton::PictureButton(const QString& resource, QSize naturalSize, QWidget* parent)
    : SvgPicture(resource, naturalSize, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && inside) {
        emit clicked();
    }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
    }
}

}  // namespace kalimbra
