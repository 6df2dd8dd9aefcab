// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/shadow_label.h"

#include <QEvent>
#include <QPainter>

namespace kalimbra {

// Draws one line of text over its shadow, both with an unkerned copy of the widget's font. The
// copy is taken at construction and again at each font change, so painting never has to derive it.
// The other setters store their value and ask for a repaint.
ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    takeFont();
}

void ShadowLabel::setText(const QString& text) {
    m_text = text;
    update();
}

QString ShadowLabel::text() const {
    return m_text;
}

void ShadowLabel::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

QColor ShadowLabel::colour() const {
    return m_colour;
}

void ShadowLabel::setShadow(const QColor& colour, int size) {
    m_shadowColour = colour;
    m_shadowSize = size;
    update();
}

QColor ShadowLabel::shadowColour() const {
    return m_shadowColour;
}

int ShadowLabel::shadowSize() const {
    return m_shadowSize;
}

void ShadowLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        takeFont();
    }
    QWidget::changeEvent(event);
}

void ShadowLabel::takeFont() {
    // Kept apart from the widget's own font, since setting it there would raise another
    // FontChange.
    m_unkernedFont = font();
    m_unkernedFont.setKerning(false);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    QPainter painter(this);
    // TextDontClip lets text run past its rectangle, and the shadow's rectangle is itself shifted
    // out of the box; this clip holds both in.
    painter.setClipRect(rect());
    painter.setFont(m_unkernedFont);
    if (m_shadowSize != 0) {
        painter.setPen(m_shadowColour);
        painter.drawText(rect().translated(m_shadowSize, m_shadowSize), kFlags, m_text);
    }
    painter.setPen(m_colour);
    painter.drawText(rect(), kFlags, m_text);
}

}  // namespace kalimbra
