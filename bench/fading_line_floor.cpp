// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The floor of the about box's idle cost: its fading line alone. One frameless
// window of the box's size, painted with the box's background picture, shows
// the line of the box's design (box, font, colour, lines, timeline) composed
// as cheaply as we know: each text rendered once over what lies beneath it,
// each step mixing the two renderings by the line's mix only where they
// differ, into one kept image, and repainting only that rectangle, with no
// background painted by Qt beneath it. No widget inside, no shape, and no
// MIT-SHM: X's shared-memory images make Qt wait for the X server before it
// paints the same pixels again. Marked like the application once its first
// paint has ended.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstring>

#include "about/about_box_design.h"
#include "components/benchmark_traces.h"
#include "components/design/design_builder.h"
#include "components/design/design_font.h"
#include "components/fader/fader_mix.h"
#include "components/fader/fader_timeline.h"
#include "components/pictures/recorded_picture.h"

namespace kalimbra {

namespace {

constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const DesignRow& designRow(const char* name) {
    for (const DesignRow& row : aboutBoxDesign()) {
        if (std::strcmp(row.name, name) == 0) {
            return row;
        }
    }
    qFatal("No row of the design is named %s", name);
}

class FadingLineFloor : public QWidget {
public:
    FadingLineFloor()
        : QWidget(nullptr, Qt::FramelessWindowHint),
          m_start(steadyMilliseconds()),
          m_line(designRow("TextFader1")),
          m_pictureRow(designRow("Image1")),
          m_picture(QString::fromUtf8(m_pictureRow.picture)) {
        setFixedSize(kAboutBoxSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette buttonFace = palette();
        buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
        setPalette(buttonFace);
        for (const char* line : aboutQualifications()) {
            m_lines << QString::fromUtf8(line);
        }
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    }

protected:
    void showEvent(QShowEvent*) override {
        m_frame = QImage();
        scheduleStep();
    }

    void paintEvent(QPaintEvent* event) override {
        if (m_frame.isNull()) {
            startFrame();
        }
        QPainter painter(this);
        if (!(event->region() - m_line.box).isEmpty()) {
            painter.fillRect(rect(), palette().color(QPalette::Window));
            paintPicture(painter);
        }
        painter.drawImage(m_line.box.topLeft(), m_frame);
        if (!m_traced) {
            m_traced = true;
            QTimer::singleShot(0, this, &traceStartupDone);
        }
    }

private:
    QPoint pictureOrigin() const {
        const QSize free = size() - m_pictureRow.pictureSize;
        return {free.width() / 2, free.height() / 2};
    }

    void paintPicture(QPainter& painter) const {
        m_picture.paint(painter, QRectF(pictureOrigin(), QSizeF(m_pictureRow.pictureSize)));
    }

    void startFrame() {
        const qreal ratio = devicePixelRatioF();
        m_beneath = QImage(m_line.box.size() * ratio, QImage::Format_RGB32);
        m_beneath.setDevicePixelRatio(ratio);
        m_beneath.fill(palette().color(QPalette::Window));
        {
            QPainter painter(&m_beneath);
            painter.translate(-m_line.box.topLeft());
            paintPicture(painter);
        }
        m_shown = FaderState{};
        m_current = m_beneath;
        m_frame = m_beneath.copy();
        advanceTo(stateNow());
    }

    FaderState stateNow() const {
        return faderStateAt(steadyMilliseconds() - m_start, int(m_lines.size()), kAboutFaderTiming);
    }

    QImage rendering(int line) const {
        if (line == kNoLine) {
            return m_beneath;
        }
        const QString text = m_lines.at(line);
        QImage image = m_beneath.copy();
        QPainter painter(&image);
        painter.setFont(fontOf(m_line.font));
        painter.setPen(QColor::fromRgba(m_line.colour));
        const QRect box(QPoint(0, 0), m_line.box.size());
        const QRect measured = painter.boundingRect(box, kTextFlags, text);
        painter.drawText(
            QRect(0, (box.height() - measured.height()) / 2, box.width(), measured.height()),
            kTextFlags | Qt::TextDontClip, text);
        return image;
    }

    // Brings the frame to `state`; returns the device pixels it changed.
    QRect advanceTo(const FaderState& state) {
        if (state == m_shown) {
            return {};
        }
        QRect changed;
        if (state.currentLine != m_shown.currentLine) {
            const bool follows = state.previousLine == m_shown.currentLine;
            m_previous = follows ? m_current : rendering(state.previousLine);
            m_current = rendering(state.currentLine);
            m_area = differingArea(m_previous, m_current);
            if (!follows) {
                m_frame = m_previous.copy();
                changed = m_frame.rect();
            }
        }
        // at 100 percent, the mix is the current rendering
        blendFramesInto(m_frame, m_previous, m_current, state.progress, m_area);
        m_shown = state;
        return changed | m_area;
    }

    void step() {
        const QRect changed = advanceTo(stateNow());
        if (!changed.isEmpty()) {
            const qreal ratio = m_frame.devicePixelRatio();
            const QRectF logical(QPointF(changed.topLeft()) / ratio,
                                 QSizeF(changed.size()) / ratio);
            update(logical.toAlignedRect().translated(m_line.box.topLeft()));
        }
        scheduleStep();
    }

    void scheduleStep() {
        const std::int64_t now = steadyMilliseconds() - m_start;
        m_timer.start(
            int(std::max<std::int64_t>(nextFaderStepAt(now, kAboutFaderTiming) - now, 1)));
    }

    std::int64_t m_start;
    const DesignRow& m_line;
    const DesignRow& m_pictureRow;
    RecordedPicture m_picture;
    QStringList m_lines;
    QTimer m_timer;
    QImage m_beneath;
    QImage m_previous;
    QImage m_current;
    QImage m_frame;
    QRect m_area;
    FaderState m_shown;
    bool m_traced = false;
};

}  // namespace

}  // namespace kalimbra

int main(int argc, char** argv) {
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    kalimbra::installFontSubstitutions();
    kalimbra::FadingLineFloor window;
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
