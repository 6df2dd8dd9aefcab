// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/labels/shadow_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace kalimbra {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Makes the first unkerned copy of the font; later ones come from changeEvent().
    takeFont();
}

void ShadowLabel::setText(const QString& text) {
    m_text = text;
    fitToBox();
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
    fitToBox();
    update();
}

QColor ShadowLabel::shadowColour() const {
    return m_shadowColour;
}

int ShadowLabel::shadowSize() const {
    return m_shadowSize;
}

void ShadowLabel::changeEvent(QEvent* event) {
    // Painting and measuring use the unkerned copy, not font(), so the copy must be renewed
    // whenever the widget's font changes.
    if (event->type() == QEvent::FontChange) {
        takeFont();
    }
    QWidget::changeEvent(event);
}

void ShadowLabel::resizeEvent(QResizeEvent* event) {
    fitToBox();
    QWidget::resizeEvent(event);
}

void ShadowLabel::takeFont() {
    m_unkernedFont = font();
    m_unkernedFont.setKerning(false);
    fitToBox();
}

void ShadowLabel::fitToBox() {
    // The ink's right edge, its antialiased column and the shadow's offset,
    // kept off the box's last column.
    const double ink = QFontMetricsF(m_unkernedFont).tightBoundingRect(m_text).right() + 1 +
                       std::max(m_shadowSize, 0);
    const double room = width() - 1;
    const double across = ink > 0 ? room / ink : 1;
    // In a box 200 pixels wide the room is 199. Ink of 210 gives about 0.95 and is condensed; ink
    // of 230 gives about 0.87, below the limit, so the text keeps its full width and is cut. The
    // scale thus stays between 0.9 and 1, and drawText() can divide by it.
    m_across = across < 1 && across >= kMostCondensed ? across : 1;
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(m_unkernedFont);
    // With no offset, the text would cover its own shadow.
    if (m_shadowSize != 0) {
        drawText(painter, m_shadowColour, QPoint(m_shadowSize, m_shadowSize));
    }
    drawText(painter, m_colour, QPoint());
}

// The shadow is the text moved by whole pixels, so that both are drawn alike.
void ShadowLabel::drawText(QPainter& painter, const QColor& colour, QPoint offset) const {
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    painter.save();
    // Moving before scaling keeps the shadow's offset in whole, uncondensed pixels.
    painter.translate(offset);
    painter.scale(m_across, 1);
    painter.setPen(colour);
    // The width is divided by the scale, so that once condensed the rectangle is again as wide as
    // the box.
    painter.drawText(QRectF(0, 0, width() / m_across, height()), kFlags, m_text);
    painter.restore();
}

}  // namespace kalimbra
