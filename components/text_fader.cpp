// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/text_fader.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace kalimbra {

namespace {

// Shows lines of text that fade from one to the next over a copy of what lies beneath the widget.
// The state is computed from the clock at each paint, so a late timer delays a repaint but never
// shifts the sequence; the timer only tells when the next change is due. A frame is a blend of two
// kept renderings, each a text drawn on a copy of the kept background. Whatever alters the text's
// look or the place beneath must drop the matching images.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

TextFader::Clock TextFader::steadyClock() {
    return [] {
        using namespace std::chrono;
        // A steady clock does not jump when the system time is set. The start passed to the
        // constructor must come from the same clock, as elapsed subtracts one from the other.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

TextFader::TextFader(Clock clock, std::int64_t start, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)), m_start(start), m_stepTimer(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    // Each paint covers the whole box with an image that has no transparency, so Qt need not clear
    // it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_stepTimer->setObjectName(QStringLiteral("stepTimer"));
    // The wait differs from step to step, so each step starts the timer again for the next.
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, &TextFader::step);
}

void TextFader::setLines(const QStringList& lines) {
    m_lines = lines;
    update();
    // A hidden widget runs no timer; showEvent starts it.
    if (isVisible()) {
        scheduleNextStep();
    }
}

QStringList TextFader::lines() const {
    return m_lines;
}

void TextFader::setTiming(const FaderTiming& timing) {
    m_timing = timing;
    update();
    if (isVisible()) {
        scheduleNextStep();
    }
}

FaderTiming TextFader::timing() const {
    return m_timing;
}

void TextFader::setColour(const QColor& colour) {
    m_colour = colour;
    // The colour is part of the rendered texts but not of the background, which stays.
    m_renderings.clear();
    update();
}

QColor TextFader::colour() const {
    return m_colour;
}

FaderState TextFader::state() const {
    return faderStateAt(elapsed(), static_cast<int>(m_lines.size()), m_timing);
}

std::int64_t TextFader::elapsed() const {
    return m_clock() - m_start;
}

void TextFader::step() {
    update();
    scheduleNextStep();
}

void TextFader::scheduleNextStep() {
    if (m_lines.isEmpty()) {
        m_stepTimer->stop();
        return;
    }
    const std::int64_t now = elapsed();
    const std::int64_t wait = nextFaderStepAt(now, m_timing) - now;
    // At least 1 ms, so that a step already due cannot make the timer fire without pause, and at
    // most what an int holds. At 1000 with the next step at 1040 the wait is 40; with it at 1000
    // the wait is 1.
    m_stepTimer->start(
        static_cast<int>(std::clamp<std::int64_t>(wait, 1, std::numeric_limits<int>::max())));
}

void TextFader::showEvent(QShowEvent* event) {
    // What lies beneath may have changed while the widget was hidden.
    dropRenderings();
    scheduleNextStep();
    QWidget::showEvent(event);
}

void TextFader::hideEvent(QHideEvent* event) {
    m_stepTimer->stop();
    QWidget::hideEvent(event);
}

void TextFader::moveEvent(QMoveEvent* event) {
    // At another place the widget covers another part of its siblings.
    dropRenderings();
    QWidget::moveEvent(event);
}

void TextFader::resizeEvent(QResizeEvent* event) {
    dropRenderings();
    QWidget::resizeEvent(event);
}

void TextFader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_renderings.clear();
    }
    QWidget::changeEvent(event);
}

void TextFader::dropRenderings() {
    m_background = QImage();
    m_renderings.clear();
}

void TextFader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, frame(state()));
}

QImage TextFader::frame(const FaderState& state) {
    const QString current = lineText(state.currentLine);
    // Once the fade is complete the previous line is no longer needed; naming the current one
    // twice lets the removal below drop it. So at most two renderings are kept.
    const QString previous = state.progress >= 100 ? current : lineText(state.previousLine);
    m_renderings.removeIf(
        [&](const auto& entry) { return entry.key() != current && entry.key() != previous; });
    if (state.progress >= 100) {
        return renderingOf(current);
    }
    // Held by value: the next call may insert into m_renderings or clear it, and a reference into
    // it might not survive.
    const QImage before = renderingOf(previous);
    return blendFrames(before, renderingOf(current), state.progress);
}

QString TextFader::lineText(int index) const {
    // An index outside the list gives an empty text, which renders as the bare background, so a
    // line can fade in from nothing or out to it.
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QString();
}

const QImage& TextFader::background() {
    if (m_background.isNull() || m_background.devicePixelRatio() != devicePixelRatioF()) {
        // The renderings are copies of the old background at the old ratio, so they go with it.
        m_renderings.clear();
        m_background = renderBackground();
    }
    return m_background;
}

const QImage& TextFader::renderingOf(const QString& text) {
    // Fetched before the search, because background may clear m_renderings and so invalidate what
    // find returned.
    const QImage& beneath = background();
    auto found = m_renderings.find(text);
    if (found == m_renderings.end()) {
        found = m_renderings.insert(text, rendering(text, beneath));
    }
    return *found;
}

// The parent's background colour, then the siblings stacked below the line,
// each for the part of it that the line covers.
QImage TextFader::renderBackground() const {
    const qreal ratio = devicePixelRatioF();
    // A box of 200 by 50 at a ratio of 1.5 gives 300 by 75 pixels; with the ratio set on the
    // image, the painting below keeps to logical units.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QWidget* parent = parentWidget();
    image.fill(parent != nullptr ? parent->palette().color(parent->backgroundRole())
                                 : palette().color(backgroundRole()));
    if (parent == nullptr) {
        return image;
    }
    QPainter painter(&image);
    for (QObject* child : parent->children()) {
        // Children are listed from the bottom of the stack up, so those after this one lie above
        // it.
        if (child == this) {
            break;
        }
        auto* sibling = qobject_cast<QWidget*>(child);
        // A dialog may be a child object without being drawn inside the parent. Visibility is
        // asked relative to the parent, so it also holds before the parent itself is shown.
        if (sibling == nullptr || sibling->isWindow() || !sibling->isVisibleTo(parent)) {
            continue;
        }
        const QRect overlap = sibling->geometry() & geometry();
        if (!overlap.isEmpty()) {
            // The target is in this widget's coordinates, the region in the sibling's. With this
            // widget at (100, 50) and a sibling at (80, 40), an overlap starting at (100, 50) is
            // drawn at (0, 0) from the sibling's (20, 10).
            sibling->render(&painter, overlap.topLeft() - pos(),
                            QRegion(overlap.translated(-sibling->pos())), QWidget::DrawChildren);
        }
    }
    return image;
}

// The text placed (box height − text height) div 2 below the top.
QImage TextFader::rendering(const QString& text, const QImage& background) const {
    QImage image = background.copy();
    if (text.isEmpty()) {
        return image;
    }
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(m_colour);
    const QRect measured = painter.boundingRect(rect(), kTextFlags, text);
    // A box of 60 and a text of 40 give 10. A text of 80 gives -10 and runs over equally at top
    // and bottom, where the image's edge cuts it.
    const int top = (height() - measured.height()) / 2;
    painter.drawText(QRect(0, top, width(), measured.height()), kTextFlags | Qt::TextDontClip,
                     text);
    return image;
}

}  // namespace kalimbra
