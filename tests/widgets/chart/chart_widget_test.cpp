// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "chart/chart_widget.h"
#include "chart_fixture.h"
#include "components/design/design_font.h"

using namespace kalimbra;
using namespace kalimbra::test;

namespace {

// Counts what reaches it: the paints of a watched widget, and the mouse,
// wheel and context-menu events passed on to it as a parent.
class Recorder : public QWidget {
public:
    // Tests may set this back to 0 to count from a chosen moment on, as the repaint test does.
    int paints = 0;
    int presses = 0;
    int wheels = 0;
    int contextMenus = 0;

    void watch(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // False lets the event go on to the watched widget. With true it would be swallowed, and
        // the widget would never paint.
        return false;
    }
    // None of these handlers ignores its event, so one that gets this far is counted once and goes
    // no further up.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

QImage expectedImage(const QList<BarPoint>& points, const QString& title,
                     const ChartStyle& style = ChartStyle()) {
    // The image is not filled first, so this relies on paintChart covering the full rectangle,
    // background included.
    QImage image(340, 251, QImage::Format_RGB32);
    QPainter painter(&image);
    paintChart(painter, QRectF(0, 0, 340, 251), style, points, title);
    return image;
}

}  // namespace

class ChartWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Each test file builds its own program, so the fonts have to be mapped here again. Grabbed
    // and expected images then use the same ones.
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    void startsWithABlankTitle();
    void paintsItsSeriesUnderItsTitle_data();
    void paintsItsSeriesUnderItsTitle();
    void repaintsWhenItsSeriesOrTitleChanges_data();
    void repaintsWhenItsSeriesOrTitleChanges();
    void outlivesItsSeries();
    void wheelIsTaken_data();
    void wheelIsTaken();
    void pressIsReportedForEveryButton_data();
    void pressIsReportedForEveryButton();
    void takesTheFocusOnClickButNotOnTab();
};

void ChartWidgetTest::startsWithABlankTitle() {
    // The series is a local that the chart only refers to. Being declared first, it is destroyed
    // after the chart.
    BarSeries series;
    ChartWidget chart(&series);
    QCOMPARE(chart.title(), QStringLiteral(" "));
    QCOMPARE(chart.series(), &series);
    QVERIFY(!chart.accessibleName().isEmpty());
}

void ChartWidgetTest::paintsItsSeriesUnderItsTitle_data() {
    QTest::addColumn<QList<BarPoint>>("points");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("printedStyle");
    QTest::newRow("sample") << sampleBars() << kSampleTitle << false;
    QTest::newRow("negative ideal weight") << negativeBars() << kSampleTitle << false;
    QTest::newRow("after New") << QList<BarPoint>() << QStringLiteral(" ") << false;
    QTest::newRow("another style") << sampleBars() << kSampleTitle << true;
}

void ChartWidgetTest::paintsItsSeriesUnderItsTitle() {
    QFETCH(QList<BarPoint>, points);
    QFETCH(QString, title);
    QFETCH(bool, printedStyle);
    BarSeries series;
    ChartWidget chart(&series);
    chart.resize(340, 251);
    // A bar added and cleared beforehand must leave no trace, not even in the positions: the bars
    // added next are compared with points at 0 and 1.
    series.add(1, QStringLiteral("avant"), kOrange);
    series.clear();
    for (const BarPoint& point : points) {
        series.add(point.value, point.label, point.colour);
    }
    chart.setTitle(title);
    // The bool fetched above hides the fixture's function of the same name, so the call needs the
    // full qualification.
    const ChartStyle style = printedStyle ? kalimbra::test::printedStyle() : ChartStyle();
    chart.setChartStyle(style);
    QCOMPARE(chart.title(), title);

    // Two QImages of different formats are never equal, so the grab is brought to the format of
    // the expected image first.
    const QImage grabbed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, expectedImage(points, title, style));
}

void ChartWidgetTest::repaintsWhenItsSeriesOrTitleChanges_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("clear") << 0;
    QTest::newRow("add") << 1;
    QTest::newRow("addPoint") << 2;
    QTest::newRow("title") << 3;
}

void ChartWidgetTest::repaintsWhenItsSeriesOrTitleChanges() {
    QFETCH(int, change);
    Recorder window;
    // Destroyed before the window and thus before the chart, which is the window's child. That is
    // allowed, as outlivesItsSeries() shows.
    BarSeries series;
    auto* chart = new ChartWidget(&series, &window);
    chart->setGeometry(0, 0, 340, 251);
    window.resize(340, 251);
    window.watch(chart);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.paints > 0);
    // Let the first paints settle, so that the next one comes from the change.
    for (int tries = 0; tries < 10 && window.paints > 0; ++tries) {
        // The count is cleared before the wait, so the loop ends after the first 30 ms without a
        // paint, or after ten tries.
        window.paints = 0;
        QTest::qWait(30);
    }
    // If paints were still coming in, the final check could pass without the change having caused
    // any, so the test stops here instead.
    QCOMPARE(window.paints, 0);

    switch (change) {
        case 0:
            // The series is empty at this point, so a repaint is expected even though clear() has
            // nothing to remove.
            series.clear();
            break;
        case 1:
            series.add(81.8, QStringLiteral("ACTUEL"), kMauve);
            break;
        case 2:
            series.addPoint({4, 62.75, QStringLiteral("IDEAL"), kOrange});
            break;
        default:
            chart->setTitle(kSampleTitle);
            break;
    }
    // A repaint is requested now but delivered by the event loop, so the check has to keep
    // processing events until it arrives.
    QTRY_VERIFY(window.paints > 0);
}

void ChartWidgetTest::outlivesItsSeries() {
    auto* series = new BarSeries;
    ChartWidget chart(series);
    chart.resize(340, 251);
    series->add(81.8, QStringLiteral("ACTUEL"), kMauve);
    delete series;
    // The chart has to notice the deletion by itself. A pointer left as it was would be dangling,
    // and the grab below would read freed memory.
    QCOMPARE(chart.series(), nullptr);
    const QImage grabbed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Without a series the chart paints like an empty one: the bar added before the deletion is
    // gone, and the title is still the initial blank.
    QCOMPARE(grabbed, expectedImage({}, QStringLiteral(" ")));
}

void ChartWidgetTest::wheelIsTaken_data() {
    QTest::addColumn<QPoint>("angle");
    // 120 is one notch of an ordinary wheel. The fine step of 15 is an eighth of that, as
    // high-resolution wheels send it, and must be taken as well.
    QTest::newRow("down") << QPoint(0, -120);
    QTest::newRow("up") << QPoint(0, 120);
    QTest::newRow("sideways") << QPoint(120, 0);
    QTest::newRow("fine step") << QPoint(0, -15);
}

// Inside a scroll area, a turn over the chart scrolls nothing.
void ChartWidgetTest::wheelIsTaken() {
    QFETCH(QPoint, angle);
    QScrollArea area;
    auto* content = new Recorder;
    // Larger than the area both ways, so there is room to scroll in each direction.
    content->resize(800, 2000);
    BarSeries series;
    auto* chart = new ChartWidget(&series, content);
    chart->setGeometry(20, 20, 340, 251);
    area.setWidget(content);
    area.resize(400, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    const QPointF position(100, 100);
    for (int turn = 1; turn <= 2; ++turn) {
        QWheelEvent wheel(position, chart->mapToGlobal(position), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // An ignored wheel event is passed on to the parent, here the Recorder, so a count of 0
        // there shows that the chart kept both turns.
        QApplication::sendEvent(chart, &wheel);
        QVERIFY(wheel.isAccepted());
    }
    QCOMPARE(content->wheels, 0);
    QCOMPARE(area.verticalScrollBar()->value(), 0);
    QCOMPARE(area.horizontalScrollBar()->value(), 0);
}

void ChartWidgetTest::pressIsReportedForEveryButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("left, on a bar") << Qt::LeftButton << QPoint(100, 150);
    QTest::newRow("right, on the title") << Qt::RightButton << QPoint(170, 10);
    QTest::newRow("middle, in a corner") << Qt::MiddleButton << QPoint(1, 250);
}

void ChartWidgetTest::pressIsReportedForEveryButton() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, position);
    Recorder window;
    BarSeries series;
    series.add(81.8, QStringLiteral("ACTUEL"), kMauve);
    auto* chart = new ChartWidget(&series, &window);
    chart->setGeometry(0, 0, 340, 251);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pressed(chart, &ChartWidget::mousePressed);
    const QImage before = chart->grab().toImage();

    QTest::mouseClick(chart, button, Qt::NoModifier, position);
    // A click is a press and a release, and only the press may be reported.
    QCOMPARE(pressed.count(), 1);
    QTest::mouseDClick(chart, button, Qt::NoModifier, position);
    // A double click holds at least one further press. Whether its second press is reported too is
    // left open.
    QVERIFY(pressed.count() >= 2);

    // Nothing reaches the window behind, not even a context menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, position, chart->mapToGlobal(position));
    // Like the wheel, an ignored context-menu event would climb to the parent and be counted
    // there.
    QApplication::sendEvent(chart, &menu);
    QCOMPARE(window.presses, 0);
    QCOMPARE(window.contextMenus, 0);
    // A press is only reported: it changes neither the picture nor the series.
    QCOMPARE(chart->grab().toImage(), before);
    QCOMPARE(series.points().size(), 1);
}

void ChartWidgetTest::takesTheFocusOnClickButNotOnTab() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    BarSeries series;
    auto* chart = new ChartWidget(&series);
    chart->setMinimumSize(340, 251);
    // Adding to the layout makes each widget a child of the window, in this order. The chart thus
    // sits between the two line edits, where Tab would reach it if it took part.
    layout->addWidget(first);
    layout->addWidget(chart);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    // A widget has the focus only while its window is active, so the checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    chart->setFocus();
    QVERIFY(chart->hasFocus());  // the window's first focus
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    // From the last field Tab wraps round to the first, so the chart has been skipped on a full
    // round.
    QTest::keyClick(second, Qt::Key_Tab);
    QVERIFY(first->hasFocus());
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(chart->hasFocus());
}

QTEST_MAIN(ChartWidgetTest)
#include "chart_widget_test.moc"
