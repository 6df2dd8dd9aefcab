// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "about/about_box.h"
#include "about/about_box_design.h"
#include "components/design/design_font.h"
#include "components/fader/text_fader.h"

namespace kalimbra {

namespace {

const QRect kLineBox(8, 152, 377, 25);

QImage frameOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The mix the line must show: each channel (current × p) div 100 +
// (previous × (100 − p)) div 100, written out here on its own.
QRgb exactMix(QRgb previous, QRgb current, int p) {
    return qRgb(qRed(current) * p / 100 + qRed(previous) * (100 - p) / 100,
                qGreen(current) * p / 100 + qGreen(previous) * (100 - p) / 100,
                qBlue(current) * p / 100 + qBlue(previous) * (100 - p) / 100);
}

// The pixels where two frames differ.
QRect differenceOf(const QImage& one, const QImage& other) {
    QRect differs;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                differs |= QRect(x, y, 1, 1);
            }
        }
    }
    return differs;
}

// A fade frame is the exact mix wherever the two renderings differ; the
// pixels around that, which both share, keep their value, where the mix
// would darken them by at most one level.
void checkFadeFrame(const QImage& frame, const QImage& previous, const QImage& current, int p) {
    const QRect mixed = differenceOf(previous, current);
    QVERIFY(!mixed.isEmpty());
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb actual = frame.pixel(x, y);
            const QRgb exact = exactMix(previous.pixel(x, y), current.pixel(x, y), p);
            const QRgb expected = mixed.contains(x, y) ? exact : current.pixel(x, y);
            const bool withinALevel = qAbs(qRed(actual) - qRed(exact)) <= 1 &&
                                      qAbs(qGreen(actual) - qGreen(exact)) <= 1 &&
                                      qAbs(qBlue(actual) - qBlue(exact)) <= 1;
            if (actual != expected || !withinALevel) {
                QFAIL(
                    qPrintable(QStringLiteral("pixel %1, %2 at %3 %: #%4 instead of #%5 (mix #%6)")
                                   .arg(x)
                                   .arg(y)
                                   .arg(p)
                                   .arg(actual, 8, 16, QLatin1Char('0'))
                                   .arg(expected, 8, 16, QLatin1Char('0'))
                                   .arg(exact, 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

// The pixels where a frame differs from the bare background.
QRect inkOf(const QImage& frame, const QImage& background) {
    return differenceOf(frame, background);
}

// Counts the paint events of the widgets it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A widget in one plain colour.
class Swatch : public QWidget {
public:
    Swatch(QColor colour, const QRect& box, QWidget* parent) : QWidget(parent), m_colour(colour) {
        setGeometry(box);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// A grey host with a red swatch below a fading line and a blue one in front.
struct Host {
    explicit Host(const TextFader::Clock& clock, const QRect& lineBox = {10, 5, 100, 20}) {
        QPalette grey = window.palette();
        grey.setColor(QPalette::Window, QColor(128, 128, 128));
        window.setPalette(grey);
        window.setAutoFillBackground(true);
        window.resize(140, 60);
        new Swatch(Qt::red, QRect(0, 0, 60, 60), &window);
        fader = new TextFader(clock, clock(), &window);
        fader->setGeometry(lineBox);
        fader->setColour(Qt::white);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        fader->setFont(font);
        new Swatch(Qt::blue, QRect(80, 0, 40, 60), &window);
    }

    QWidget window;
    TextFader* fader;
};

}  // namespace

class TextFaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    void init() {
        m_now = 1000;  // any origin: the cycle starts when the box is created
        m_box = std::make_unique<AboutBox>([this] { return m_now; }, nullptr);
        m_fader = m_box->findChild<TextFader*>(QStringLiteral("TextFader1"));
        m_timer = m_fader->findChild<QTimer*>(QStringLiteral("stepTimer"));
        QVERIFY(m_timer != nullptr);
    }
    void cleanup() { m_box.reset(); }

    // The line shows the bare background before the first step, then the
    // first line fades in over it; later lines fade over the previous one.
    void framesFadeFromTheBareBackgroundThenFromLineToLine() {
        const QImage background = frameOf(m_fader);
        const QImage picture =
            m_box->findChild<QWidget*>(QStringLiteral("Image1"))->grab(kLineBox).toImage();
        QCOMPARE(background, picture.convertToFormat(QImage::Format_RGB32));

        m_now = 1000 + 725;
        const QImage first = frameOf(m_fader);
        QVERIFY(first != background);
        m_now = 1000 + 1975 + 720;
        const QImage second = frameOf(m_fader);
        QVERIFY(second != first && second != background);

        m_now = 1000 + 5;
        checkFadeFrame(frameOf(m_fader), background, first, 4);
        m_now = 1000 + 1975 + 11 * 30;
        const QImage half = frameOf(m_fader);
        checkFadeFrame(half, first, second, 48);
        QVERIFY(half != first && half != second);
    }

    // Frame after frame, a fade and the line held after it are what a line
    // composed afresh at each moment shows: the frame kept between steps
    // carries nothing over, and the held line is the line's own rendering.
    void framesKeptBetweenStepsAreFramesComposedAfresh() {
        for (std::int64_t at = 1975 - 30; at <= 1975 + 24 * 30 + 60; at += 30) {
            m_now = 1000 + at;
            const QImage kept = frameOf(m_fader);
            AboutBox afresh([this] { return m_now; }, 1000, nullptr);
            auto* line = afresh.findChild<TextFader*>(QStringLiteral("TextFader1"));
            QCOMPARE(kept, frameOf(line));
        }
        QCOMPARE(m_fader->state().progress, 100);
    }

    // A step repaints only where the line changes: the credit above it and
    // the e-mail row, whose boxes touch the line's, are not repainted.
    void stepsRepaintNoneOfTheWidgetsAroundTheLine() {
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        m_now = 1000 + 1975 - 10;
        QTest::qWait(50);
        PaintCounter line;
        PaintCounter around;
        m_fader->installEventFilter(&line);
        for (const char* name : {"Label2", "Label1", "AsUrlLabel2"}) {
            QWidget* neighbour = m_box->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY(neighbour->geometry().intersects(m_fader->geometry()));
            neighbour->installEventFilter(&around);
        }
        QSignalSpy steps(m_timer, &QTimer::timeout);
        for (int step = 0; step < 4; ++step) {
            m_now += 30;
            QVERIFY(steps.wait(1000));
            QTest::qWait(10);
        }
        QVERIFY(line.paints >= 4);
        QCOMPARE(around.paints, 0);
    }

    // The line is centred horizontally, (box height − text height) div 2 below
    // the top.
    void theLineIsCentredInItsBox() {
        m_now = 1000 + 4;
        const QImage background = frameOf(m_fader);
        m_now = 1000 + 725;
        const QRect ink = inkOf(frameOf(m_fader), background);
        const QFontMetrics metrics(m_fader->font());
        const QString line = QString::fromUtf8(aboutQualifications()[0]);
        const int top = (kLineBox.height() - metrics.height()) / 2;
        QVERIFY2(ink.top() >= top && ink.bottom() < top + metrics.height(),
                 qPrintable(QStringLiteral("rows %1 to %2").arg(ink.top()).arg(ink.bottom())));
        QVERIFY(ink.height() >= metrics.capHeight());
        const int leftMargin = ink.left();
        const int rightMargin = kLineBox.width() - 1 - ink.right();
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
        QVERIFY(qAbs(ink.width() - metrics.horizontalAdvance(line)) <= 3);
    }

    void theStepTimerRunsOnlyWhileTheBoxIsShown() {
        QVERIFY(!m_timer->isActive());
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        QVERIFY(m_timer->isActive());
        QCOMPARE(m_timer->interval(), 5);
        QSignalSpy steps(m_timer, &QTimer::timeout);

        m_now = 1000 + 5;
        QVERIFY(steps.wait(1000));
        QCOMPARE(m_fader->state(), (FaderState{0, kNoLine, 4, 0}));
        QVERIFY(m_timer->isActive());
        QCOMPARE(m_timer->interval(), 30);

        m_now = 1000 + 725;
        QVERIFY(steps.wait(1000));
        QCOMPARE(m_fader->state().progress, 100);
        QCOMPARE(m_timer->interval(), 1250);

        m_box->hide();
        QVERIFY(!m_timer->isActive());
        QTest::qWait(50);
        QCOMPARE(steps.size(), 2);

        // the cycle went on meanwhile: the next opening shows what is current
        m_now = 1000 + 5 + 9 * 1970 + 1975 + 100;
        m_box->show();
        QCOMPARE(m_fader->state(), (FaderState{1, 0, 16, 1}));
        QCOMPARE(m_timer->interval(), 15);
    }

    // A box built after its cycle's start shows the line that cycle reached, as
    // the box built at the start does.
    void aBoxBuiltLaterShowsTheLineItsCycleReached() {
        m_now = 1000 + 3 * 1970 + 400;
        AboutBox later([this] { return m_now; }, 1000, nullptr);
        const FaderState reached =
            later.findChild<TextFader*>(QStringLiteral("TextFader1"))->state();
        QCOMPARE(reached, m_fader->state());
        QCOMPARE(reached, (FaderState{3, 2, 56, 0}));
    }

    // Each step repaints the line with the state of that moment.
    void eachStepRepaintsTheLine() {
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        PaintCounter counter;
        m_fader->installEventFilter(&counter);
        QSignalSpy steps(m_timer, &QTimer::timeout);
        m_now = 1000 + 35;
        QVERIFY(steps.wait(1000));
        QTRY_VERIFY(counter.paints > 0);
        m_fader->removeEventFilter(&counter);
    }

    // What lies beneath: the parent's colour and the siblings below the
    // line, never the siblings in front of it.
    void theBackgroundIsWhatLiesBeneath() {
        std::int64_t now = 0;
        Host host([&] { return now; });
        const QImage frame = frameOf(host.fader);
        QCOMPARE(frame.size(), QSize(100, 20));
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QColor expected = x + 10 < 60 ? QColor(Qt::red) : QColor(128, 128, 128);
                if (frame.pixelColor(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
                }
            }
        }
    }

    // Text rendering rules: an ampersand prints as itself; a line wider than
    // the box wraps at word breaks and stays within the box.
    void linesAreDrawnAsTheyStand_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("minimumInkWidth");
        QTest::addColumn<int>("minimumRows");
        QTest::newRow("ampersand") << QStringLiteral("R&D") << 0 << 1;
        QTest::newRow("wrapped") << QStringLiteral("Diplôme universitaire de nutrition") << 60 << 2;
    }
    void linesAreDrawnAsTheyStand() {
        QFETCH(QString, line);
        QFETCH(int, minimumInkWidth);
        QFETCH(int, minimumRows);
        std::int64_t now = 0;
        Host host([&] { return now; }, QRect(10, 5, 110, 40));
        host.fader->setLines({line});
        const QImage background = frameOf(host.fader);
        now = 725;
        const QRect ink = inkOf(frameOf(host.fader), background);
        QVERIFY(!ink.isEmpty());
        const QFontMetrics metrics(host.fader->font());
        if (line.contains(QLatin1Char('&'))) {
            QVERIFY(ink.width() > metrics.horizontalAdvance(QStringLiteral("RD")) + 2);
        }
        QVERIFY(ink.width() >= minimumInkWidth);
        QVERIFY(ink.height() > (minimumRows - 1) * metrics.lineSpacing());
        QVERIFY(QRect(0, 0, 110, 40).contains(ink));
    }

    void aFaderWithoutLinesShowsTheBackgroundAndNeverTicks() {
        std::int64_t now = 0;
        Host host([&] { return now; });
        host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        const QImage background = frameOf(host.fader);
        now = 5000;
        QCOMPARE(frameOf(host.fader), background);
        QVERIFY(!host.fader->findChild<QTimer*>()->isActive());
    }

private:
    std::int64_t m_now = 0;
    std::unique_ptr<AboutBox> m_box;
    TextFader* m_fader = nullptr;
    QTimer* m_timer = nullptr;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::TextFaderTest)
#include "text_fader_test.moc"
