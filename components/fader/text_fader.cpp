// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fader/text_fader.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>

#include "components/fader/fader_mix.h"

namespace kalimbra {

namespace {

// Measuring and drawing share these flags, so the measured height matches the wrapped lines drawn.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The pixels of `area` from one 32-bit image into another of the same size.
void copyArea(const QImage& from, QImage& to, const QRect& area) {
    const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + area.left() * 4, from.constScanLine(y) + area.left() * 4,
                    rowBytes);
    }
}

}  // namespace

TextFader::Clock TextFader::steadyClock() {
    return [] {
        using namespace std::chrono;
        // The epoch is arbitrary, so a reading has meaning only against a start taken from the
        // same clock.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

TextFader::TextFader(Clock clock, std::int64_t start, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)), m_start(start), m_stepTimer(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    // Qt does not erase the area before a paint, so paintEvent() must cover it with the opaque
    // frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_stepTimer->setObjectName(QStringLiteral("stepTimer"));
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, &TextFader::step);
}

// The start time stays, so the new list is entered at the line the elapsed time points to, not at
// its first. A hidden line leaves the timer to showEvent().
void TextFader::setLines(const QStringList& lines) {
    m_lines = lines;
    update();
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
    // The colour is drawn into the text renderings; the background does not depend on it and is
    // kept.
    dropTextRenderings();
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

// Composes ahead of the paint, so that the update covers just the changed pixels; paintEvent()
// then finds the frame up to date unless the state has moved on.
void TextFader::step() {
    const QRect changed = logicalRect(compose(composedOf(state())));
    if (!changed.isEmpty()) {
        update(changed);
    }
    scheduleNextStep();
}

void TextFader::scheduleNextStep() {
    if (m_lines.isEmpty()) {
        m_stepTimer->stop();
        return;
    }
    const std::int64_t now = elapsed();
    const std::int64_t wait = nextFaderStepAt(now, m_timing) - now;
    // QTimer takes an int. A wait cut to that maximum merely wakes early, and step() schedules
    // again.
    m_stepTimer->start(
        static_cast<int>(std::clamp<std::int64_t>(wait, 1, std::numeric_limits<int>::max())));
}

void TextFader::showEvent(QShowEvent* event) {
    // The parent or siblings may have changed while the line was hidden, so what lies beneath is
    // rendered anew.
    dropRenderings();
    scheduleNextStep();
    QWidget::showEvent(event);
}

void TextFader::hideEvent(QHideEvent* event) {
    m_stepTimer->stop();
    QWidget::hideEvent(event);
}

void TextFader::moveEvent(QMoveEvent* event) {
    // At another position the line covers other parts of its parent and siblings.
    dropRenderings();
    QWidget::moveEvent(event);
}

void TextFader::resizeEvent(QResizeEvent* event) {
    dropRenderings();
    QWidget::resizeEvent(event);
}

void TextFader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        dropTextRenderings();
    }
    QWidget::changeEvent(event);
}

void TextFader::dropRenderings() {
    m_background = QImage();
    dropTextRenderings();
}

void TextFader::dropTextRenderings() {
    m_renderings.clear();
    // A null frame makes compose() start afresh; m_composed and m_mixedArea may then be stale, as
    // it does not rely on them without a frame.
    m_frame = QImage();
}

// A paint at a later state than the last step's brings the frame to it and
// repaints what that changed beyond the area being painted.
void TextFader::paintEvent(QPaintEvent* event) {
    const QRect changed = logicalRect(compose(composedOf(state())));
    if (!changed.isEmpty() && !event->rect().contains(changed)) {
        update(changed);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}

TextFader::Composed TextFader::composedOf(const FaderState& state) const {
    const QString current = lineText(state.currentLine);
    // A finished fade no longer depends on the line before it. Naming the current text twice makes
    // such frames compare equal whatever came before.
    if (state.progress >= 100) {
        return {current, current, 100};
    }
    return {lineText(state.previousLine), current, state.progress};
}

// Outside m_mixedArea the frame shows the rendering of m_composed.current. A
// new frame of the same current text, or of the next line over it, keeps what
// it shares with the last one; any other starts afresh.
QRect TextFader::compose(const Composed& composed) {
    // Comes first because a changed pixel ratio drops m_frame, which the tests below read.
    background();
    if (!m_frame.isNull() && composed == m_composed) {
        return {};
    }
    const bool samePair = !m_frame.isNull() && m_composed.previous == composed.previous &&
                          m_composed.current == composed.current;
    const bool follows = !m_frame.isNull() && (m_composed.current == composed.current ||
                                               m_composed.current == composed.previous);
    if (!samePair) {
        m_renderings.removeIf([&](const auto& entry) {
            return entry.key() != composed.current && entry.key() != composed.previous;
        });
    }
    // Held by value, since fetching the previous text's rendering below may insert into the hash
    // and invalidate a reference to this one.
    const QImage current = renderingOf(composed.current);
    QRect changed;
    if (!follows) {
        m_frame = current.copy();
        changed = m_frame.rect();
    } else if (!m_mixedArea.isEmpty() && !(samePair && composed.progress < 100)) {
        // Clears the last mix once its fade has ended or another pair begins. Copying the new
        // current text is right even when the old one is now the previous: the two renderings
        // differ only inside the area mixed next, so elsewhere either will do.
        copyArea(current, m_frame, m_mixedArea);
        changed = m_mixedArea;
    }
    if (composed.progress < 100) {
        const QImage previous = renderingOf(composed.previous);
        // Found once per pair and reused by the later steps of the fade.
        if (!samePair || m_mixedArea.isEmpty()) {
            m_mixedArea = differingArea(previous, current);
        }
        // Mixes from the two renderings, not from the last frame, so truncation does not add up
        // from step to step.
        blendFramesInto(m_frame, previous, current, composed.progress, m_mixedArea);
        changed |= m_mixedArea;
    } else {
        m_mixedArea = QRect();
    }
    m_composed = composed;
    return changed;
}

QRect TextFader::logicalRect(const QRect& devicePixels) const {
    if (devicePixels.isEmpty()) {
        return {};
    }
    // Rounds outwards so that partly covered logical pixels are repainted: at ratio 1.5, device
    // columns 10 to 19 span 6.67 to 13.33 and give 6 to 13.
    const qreal ratio = m_frame.devicePixelRatio();
    return QRectF(QPointF(devicePixels.topLeft()) / ratio, QSizeF(devicePixels.size()) / ratio)
        .toAlignedRect();
}

QString TextFader::lineText(int index) const {
    // kNoLine falls outside the range and gives an empty text, which renders as the bare
    // background.
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QString();
}

const QImage& TextFader::background() {
    // The ratio is compared at each use, so a change of screen scale is caught without an event;
    // the text renderings go too, as they contain the old background.
    if (m_background.isNull() || m_background.devicePixelRatio() != devicePixelRatioF()) {
        dropTextRenderings();
        m_background = renderBackground();
    }
    return m_background;
}

const QImage& TextFader::renderingOf(const QString& text) {
    // Must precede the lookup, as it may clear the hash.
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
    // copyArea() and the mixing functions count on four bytes per pixel.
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
        // Children are listed from the bottom of the stack to the top, so those from here on lie
        // in front.
        if (child == this) {
            break;
        }
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling->isWindow() || !sibling->isVisibleTo(parent)) {
            continue;
        }
        const QRect overlap = sibling->geometry() & geometry();
        if (!overlap.isEmpty()) {
            // The target is in this line's coordinates, the region in the sibling's. With the line
            // at (10, 20) and a sibling at (30, 10), the overlap starts at (30, 20): it is drawn
            // at (20, 0) from the sibling's (0, 10).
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
    // Negative when the wrapped text is taller than the line: a height of 30 and a text of 45 give
    // -7, so the text overflows at top and bottom about equally.
    const int top = (height() - measured.height()) / 2;
    painter.drawText(QRect(0, top, width(), measured.height()), kTextFlags | Qt::TextDontClip,
                     text);
    return image;
}

}  // namespace kalimbra
