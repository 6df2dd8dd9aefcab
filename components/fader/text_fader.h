// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The fading line: a timed cross-fade through a list of lines, composed
// off-screen over what lies beneath it.
//
// The lines follow one another in order without end, each fading in over the
// previous one (the first over the bare background), in the widget's font and
// colour, centred horizontally, wrapped at word breaks and centred vertically;
// an ampersand prints as itself. The state follows from a monotonic clock read
// when the line paints (see fader_timeline.h), so nothing ticks while the line
// is hidden; while it is shown, a single-shot timer wakes at the next step.
// What lies beneath is the parent's background and the siblings stacked below
// the line, never those in front of it.
//
// A frame is mixed (fader_mix.h) into one kept image, and only over the area
// where the two renderings differ; each step repaints only what changed, so
// the widgets around the line are not repainted with it. Pixels that both
// renderings share keep their value through a fade, where the mix's
// truncated terms would darken them by at most one level.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "components/fader/fader_timeline.h"

class QTimer;

namespace kalimbra {

class TextFader : public QWidget {
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<std::int64_t()>;

    static Clock steadyClock();

    // The cycle starts at `start` by `clock`, which may be before this line
    // is built.
    TextFader(Clock clock, std::int64_t start, QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const;
    void setTiming(const FaderTiming& timing);
    FaderTiming timing() const;
    void setColour(const QColor& colour);
    QColor colour() const;

    // The state at this moment, by the clock.
    FaderState state() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What a frame shows: two texts and the progress from one to the other.
    struct Composed {
        QString previous;
        QString current;
        int progress = 100;

        friend bool operator==(const Composed&, const Composed&) = default;
    };

    std::int64_t elapsed() const;
    void step();
    void scheduleNextStep();
    Composed composedOf(const FaderState& state) const;
    // Brings the frame to `composed`; returns the device pixels it changed.
    QRect compose(const Composed& composed);
    QRect logicalRect(const QRect& devicePixels) const;
    const QImage& background();
    void dropRenderings();
    void dropTextRenderings();
    QImage renderBackground() const;
    const QImage& renderingOf(const QString& text);
    QImage rendering(const QString& text, const QImage& background) const;
    QString lineText(int index) const;

    Clock m_clock;
    std::int64_t m_start;
    QStringList m_lines;
    FaderTiming m_timing;
    QColor m_colour = Qt::black;
    QTimer* m_stepTimer;
    QImage m_background;
    // The renderings of the texts of the last frame, over the background.
    QHash<QString, QImage> m_renderings;
    // The frame shown: the rendering of m_composed.current, mixed with that of
    // m_composed.previous over m_mixedArea (device pixels).
    QImage m_frame;
    Composed m_composed;
    QRect m_mixedArea;
};

}  // namespace kalimbra
