// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/labels/link_label.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalimbra {

namespace {

// The control category adds characters that isSpace() does not cover, such as NUL.
bool isBlankOrControl(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

}  // namespace

QString trimmedLinkTarget(const QString& target) {
    qsizetype begin = 0;
    qsizetype end = target.size();
    while (begin < end && isBlankOrControl(target.at(begin))) {
        ++begin;
    }
    // On a target made only of blanks, the first loop has already brought begin up to end, so this
    // one does not run and the result is empty.
    while (end > begin && isBlankOrControl(target.at(end - 1))) {
        --end;
    }
    return target.sliced(begin, end - begin);
}

QUrl linkTargetUrl(const QString& target) {
    const QString trimmed = trimmedLinkTarget(target);
    if (trimmed.isEmpty()) {
        return {};
    }
    const QUrl url(trimmed);
    // A target that names its own scheme is taken as it stands, with no guessing.
    if (url.isValid() && !url.scheme().isEmpty()) {
        return url;
    }
    // fromUserInput() puts a web scheme before a bare host name, but turns an absolute file path
    // into a local file address, which is refused below.
    const QUrl web = QUrl::fromUserInput(trimmed);
    if (!web.isValid() || web.isLocalFile()) {
        return {};
    }
    return web;
}

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::setText(const QString& text) {
    m_text = text;
    update();
}

QString LinkLabel::text() const {
    return m_text;
}

void LinkLabel::setTarget(const QString& target) {
    // No repaint is needed: the target is not drawn, and it is read only when a click opens it.
    m_target = target;
}

QString LinkLabel::target() const {
    return m_target;
}

void LinkLabel::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

QColor LinkLabel::colour() const {
    return m_colour;
}

void LinkLabel::setHoverFont(const QFont& font, const QColor& colour) {
    m_hoverFont = font;
    m_hoverColour = colour;
    update();
}

void LinkLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

Qt::Alignment LinkLabel::alignment() const {
    return m_alignment;
}

bool LinkLabel::isHovered() const {
    return m_hovered;
}

QFont LinkLabel::currentFont() const {
    // The hover font's presence decides for both font and colour, here and in currentColour(), so
    // the two always switch together.
    return m_hovered && m_hoverFont ? *m_hoverFont : font();
}

QColor LinkLabel::currentColour() const {
    return m_hovered && m_hoverFont ? m_hoverColour : m_colour;
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(currentFont());
    painter.setPen(currentColour());
    painter.drawText(rect(), static_cast<int>(m_alignment) | Qt::TextSingleLine, m_text);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void LinkLabel::setHovered(bool hovered) {
    // Only a real change repaints, and repaint() draws at once instead of waiting for the event
    // loop as update() does.
    if (hovered == m_hovered) {
        return;
    }
    m_hovered = hovered;
    repaint();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    m_click.press(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // release() must run for every release, since it also clears the stored press and ignores the
    // other buttons.
    if (!m_click.release(event, rect())) {
        return;
    }
    const QUrl url = linkTargetUrl(m_target);
    // An empty target gives an invalid address, so a click on a label without a target does
    // nothing.
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

// The second press of a double click opens nothing: one double click, one link.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    LeftClick::doubleClick(event);
}

}  // namespace kalimbra
