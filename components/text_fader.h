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
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "components/fader_timeline.h"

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
    std::int64_t elapsed() const;
    void step();
    void scheduleNextStep();
    QImage frame(const FaderState& state);
    const QImage& background();
    void dropRenderings();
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
};

}  // namespace kalimbra
