// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QtTest>
#include <cmath>
#include <limits>

#include "chart_fixture.h"
#include "components/design/design_font.h"
#include "tests/widgets/support/windows_print_check.h"

using namespace kalimbra;
using namespace kalimbra::test;

// ChartStyle is a column type in two of the data tables, so it has to be known to the meta-type
// system that carries test data from a row to QFETCH. The macro must stand at global scope,
// outside the kalimbra namespaces.
Q_DECLARE_METATYPE(kalimbra::ChartStyle)

class ChartPainterTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so that text is measured and drawn in the
    // mapped fonts in each of them.
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    // QtTest pairs a test with the slot of the same name ending in _data and runs it once for each
    // row. QFETCH looks a column up by name and type, so a variable and its addColumn must agree
    // in both.
    void frontShadesFromWhiteToTheBarColour_data();
    void frontShadesFromWhiteToTheBarColour();
    void solidShadingShowsTheGradientWithinALevel_data();
    void solidShadingShowsTheGradientWithinALevel();
    void solidShadingLeavesAPrinterNothingToSendAsAPicture_data();
    void solidShadingLeavesAPrinterNothingToSendAsAPicture();
    void topAndSideAreInTheBarColour_data();
    void topAndSideAreInTheBarColour();
    void valueBoxStandsAboveItsBar_data();
    void valueBoxStandsAboveItsBar();
    void emptySeriesShowsOnlyTheTitle();
    void negativeBarGoesBelowTheZeroLine();
    void valueAxisHasTicksButNoLineGridOrMinorTicks();
    void barLabelsStandBeneathTheirBars();
    void titleIsCentredAtTheTop_data();
    void titleIsCentredAtTheTop();
    void clipPointsClipsToThePlottingArea_data();
    void clipPointsClipsToThePlottingArea();
    void drawsInLogicalPixelsOfTheTarget_data();
    void drawsInLogicalPixelsOfTheTarget();
    void oddTargetsAndValuesPaintWithoutFault_data();
    void oddTargetsAndValuesPaintWithoutFault();
};

void ChartPainterTest::frontShadesFromWhiteToTheBarColour_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("ACTUEL") << 0 << kMauve;
    QTest::newRow("IDEAL") << 1 << kOrange;
}

void ChartPainterTest::frontShadesFromWhiteToTheBarColour() {
    QFETCH(int, index);
    QFETCH(QColor, colour);
    const Rendered r = renderSample();
    const QRectF front = r.layout.bars[index].front;
    // The height keeps the half-pixel probes near the ends of the gradient. In a front of 40
    // pixels, half a pixel is 1.25 % of the way, about 3 levels of orange's blue channel, which
    // falls from 255 to 0. That stays within the tolerance of 8.
    QVERIFY(front.height() > 40);
    const double x = front.left() + front.width() / 4;

    const QColor top = r.at({x, front.top() + 0.5});
    const QColor middle = r.at({x, front.center().y()});
    const QColor bottom = r.at({x, front.bottom() - 0.5});
    QVERIFY2(distance(top, kWhite) <= 8, qPrintable(top.name()));
    // For orange, halfway from white is about 255, 191, 128. Checking the middle tells a gradient
    // from two flat halves, which the end probes alone would not.
    QVERIFY2(distance(middle, mix(kWhite, colour, 0.5)) <= 8, qPrintable(middle.name()));
    QVERIFY2(distance(bottom, colour) <= 8, qPrintable(bottom.name()));
    // No outline: the first column of the front is shaded like its middle.
    QVERIFY(distance(r.at({front.left() + 0.5, front.center().y()}), middle) <= 2);
}

void ChartPainterTest::solidShadingShowsTheGradientWithinALevel_data() {
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<BarPoint>>("points");
    // At scale 1 a logical pixel is one image pixel. The printed rows paint at 3.125, which is 300
    // / 96, so the same gradient is spread over about three times as many rows.
    QTest::newRow("window size") << QRectF(0, 0, 340, 251) << 1.0 << sampleBars();
    // The sheet's chart box on a 300 dpi page.
    QTest::newRow("printed layout at 300 dpi") << QRectF(0, 0, 457, 337) << 3.125 << sampleBars();
    // The first of these bars has no height and the second hangs down from zero, so the shading is
    // compared for an empty front and for one below the zero line too.
    QTest::newRow("printed, a bar below zero") << QRectF(0, 0, 457, 337) << 3.125 << negativeBars();
    // A default-made QColor is invalid, so both kinds of shading have to fall back to the same
    // series colour.
    QTest::newRow("printed, no colour of its own: the series colour")
        << QRectF(0, 0, 457, 337) << 3.125
        << QList<BarPoint>{{0, 50, QStringLiteral("X"), QColor()}};
}

// Every pixel, the bars' edges among them: both fill without antialiasing.
void ChartPainterTest::solidShadingShowsTheGradientWithinALevel() {
    QFETCH(QRectF, target);
    QFETCH(double, scale);
    QFETCH(QList<BarPoint>, points);
    // The second style is a copy with one flag turned off, so that a difference between the two
    // images can come only from the shading.
    ChartStyle solid = printedStyle();
    ChartStyle gradient = solid;
    gradient.solidShading = false;
    const QImage expected = render(target, gradient, points, kSampleTitle, scale).image;
    const QImage actual = render(target, solid, points, kSampleTitle, scale).image;
    // The strict comparison below keeps the first pixel at which the largest difference occurs, in
    // row order. Where nothing differs, worst stays 0 and the position stays 0, 0.
    int worst = 0;
    QPoint where;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int d = distance(expected.pixelColor(x, y), actual.pixelColor(x, y));
            if (d > worst) {
                worst = d;
                where = {x, y};
            }
        }
    }
    // One level is the smallest step of an 8-bit channel, so this allows for rounding and nothing
    // more. A bar edge shifted by one pixel would show up as a far larger difference.
    QVERIFY2(
        worst <= 1,
        qPrintable(
            QStringLiteral("%1 levels off at %2, %3").arg(worst).arg(where.x()).arg(where.y())));
}

void ChartPainterTest::solidShadingLeavesAPrinterNothingToSendAsAPicture_data() {
    QTest::addColumn<bool>("solidShading");
    QTest::addColumn<int>("pictures");
    // The count follows the two bars of sampleBars() and has to change with them. This row also
    // shows that the check does record pictures, without which the 0 of the next row would prove
    // nothing.
    QTest::newRow("the window's gradients: one picture a bar") << false << 2;
    QTest::newRow("solid shading: none") << true << 0;
}

void ChartPainterTest::solidShadingLeavesAPrinterNothingToSendAsAPicture() {
    QFETCH(bool, solidShading);
    QFETCH(int, pictures);
    ChartStyle style = printedStyle();
    style.solidShading = solidShading;
    // The check stands in for the printer as the painter's device. The painter is ended before the
    // records are read, so that drawing is complete by then.
    kalimbra::testing::WindowsPrintCheck printer;
    QPainter painter(&printer);
    paintChart(painter, QRectF(0, 0, 457, 337), style, sampleBars(), QStringLiteral(" "));
    painter.end();
    QVERIFY2(printer.pictures().size() == pictures, qPrintable(printer.pictures().join('\n')));
}

void ChartPainterTest::topAndSideAreInTheBarColour_data() {
    QTest::addColumn<QList<BarPoint>>("points");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("ACTUEL mauve") << QList<BarPoint>{sampleBars()[0]} << kMauve;
    QTest::newRow("IDEAL orange") << QList<BarPoint>{sampleBars()[1]} << kOrange;
    // The point brings no valid colour of its own, so the expected value is the one the chart
    // falls back to.
    QTest::newRow("no colour: the series colour")
        << QList<BarPoint>{{0, 50, QStringLiteral("X"), QColor()}} << QColor(100, 100, 0);
}

void ChartPainterTest::topAndSideAreInTheBarColour() {
    QFETCH(QList<BarPoint>, points);
    QFETCH(QColor, expected);
    const Rendered r = render(QRectF(0, 0, 340, 251), ChartStyle(), points, kSampleTitle);
    const BarGeometry& bar = r.layout.bars.first();
    // The probes lie half a depth inside the faces. With a depth of 6 or more they are at least 3
    // pixels from the slanted edges, where a neighbouring colour could be mixed in.
    QVERIFY(r.layout.depth >= 6);
    // The comparison is exact, unlike that of the front, because the top and the side are each
    // filled with one flat colour.
    QCOMPARE(r.at(topFacePoint(bar, r.layout.depth)), expected);
    QCOMPARE(r.at(sideFacePoint(bar, r.layout.depth)), expected);
    // The depth reaches up and right of the front, and nowhere else.
    QCOMPARE(r.at({bar.front.right() + r.layout.depth - 0.5, bar.front.top() - r.layout.depth / 2}),
             expected);
    // The 1.5 pixels step past the last pixel the side may touch, so that the edge itself does not
    // decide the result.
    QCOMPARE(r.at({bar.front.right() + r.layout.depth + 1.5, bar.front.center().y()}), kWhite);
    QCOMPARE(r.at({bar.front.left() + 1, bar.front.top() - r.layout.depth - 1.5}), kWhite);
}

void ChartPainterTest::valueBoxStandsAboveItsBar_data() {
    QTest::addColumn<ChartStyle>("style");
    QTest::addColumn<int>("index");
    QTest::newRow("window, ACTUEL") << ChartStyle() << 0;
    QTest::newRow("window, IDEAL") << ChartStyle() << 1;
    QTest::newRow("printed, ACTUEL") << printedStyle() << 0;
    QTest::newRow("printed, IDEAL") << printedStyle() << 1;
}

void ChartPainterTest::valueBoxStandsAboveItsBar() {
    QFETCH(ChartStyle, style);
    QFETCH(int, index);
    const Rendered r = renderSample(style);
    const BarGeometry& bar = r.layout.bars[index];

    // Straight up from the middle of the bar's top: the top face, then the
    // line of the arrow's length, then the box's border and its background.
    const double x = bar.arrow.x1();
    // The line starts on the top face, not at the front's upper edge, so its first end is already
    // higher than the front. Half a pixel below that end the bar's colour must still show.
    double y = bar.arrow.y1();
    QVERIFY(y < bar.front.top());
    QCOMPARE(r.at({x, y + 0.5}), bar.colour);
    // Counting can tell the line from the bar because isDark wants every channel below 100, while
    // mauve has 126 and orange 255. The run ends at the first light pixel, which must then be the
    // box's background.
    int dark = 0;
    for (y -= 0.5; isDark(r.at({x, y})); y -= 1) {
        ++dark;
    }
    // The extra one is the box's bottom border, which continues the line without a gap. A gap
    // would end the count early, and a thicker border would make it too long.
    QCOMPARE(dark, style.markArrowLength + 1);
    QCOMPARE(r.at({x, y}), style.markBackground);
    QVERIFY(y < bar.front.top() - style.markArrowLength);

    // The box: its background beside the text, and black text in it.
    const QRectF box = bar.markBox;
    // The half-pixel offsets tell the columns apart: 0.5 from the edge hits the border and 1.5
    // hits the first column inside it. Together the checks hold the border to a width of one
    // pixel.
    QCOMPARE(r.at({box.left() + 1.5, box.center().y()}), style.markBackground);
    QCOMPARE(r.at({box.right() - 1.5, box.center().y()}), style.markBackground);
    QVERIFY(isDark(r.at({box.left() + 0.5, box.center().y()})));
    bool text = false;
    // The scan starts and ends 3 pixels inside the box, so that the dark border is not taken for
    // text.
    for (double tx = box.left() + 3; tx < box.right() - 3; tx += 1) {
        text = text || isDark(r.at({tx, box.center().y()}));
    }
    QVERIFY(text);
}

void ChartPainterTest::emptySeriesShowsOnlyTheTitle() {
    const Rendered r = render(QRectF(0, 0, 340, 251), ChartStyle(), {}, kSampleTitle);
    int titlePixels = 0;
    for (int y = 0; y < r.image.height(); ++y) {
        for (int x = 0; x < r.image.width(); ++x) {
            const QColor c = r.image.pixelColor(x, y);
            // From the title box down, each pixel has to be exactly white: no axis, tick or label
            // may be drawn for an empty series. As the image starts out magenta, this also shows
            // that the background was painted.
            if (y >= r.layout.titleBox.bottom()) {
                QVERIFY2(c == kWhite, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            } else if (c != kWhite) {
                ++titlePixels;
            }
        }
    }
    // Without this, a chart that left out the title as well would pass.
    QVERIFY(titlePixels > 50);
}

void ChartPainterTest::negativeBarGoesBelowTheZeroLine() {
    const ChartStyle style;
    const Rendered r = render(QRectF(0, 0, 340, 251), style, negativeBars(), kSampleTitle);
    const BarGeometry& zero = r.layout.bars[0];
    const BarGeometry& negative = r.layout.bars[1];
    const double zeroY = r.layout.zeroY;
    const double depth = r.layout.depth;

    // The zero line is a labelled tick of the value axis.
    QVERIFY(isDark(r.at({r.layout.frontPlane.left() - 2, zeroY + 0.5})));
    // The bar of zero is a flat block on the zero line, its box above it.
    QCOMPARE(zero.front.height(), 0.0);
    // A bar without height still has its depth, so the top face is drawn and can be probed as for
    // any other bar.
    QCOMPARE(r.at(topFacePoint(zero, depth)), kMauve);
    QVERIFY(zero.markBox.bottom() < zeroY - style.markArrowLength);

    // The negative bar hangs from the zero line, shaded top to bottom.
    QCOMPARE(negative.front.top(), zeroY);
    QVERIFY(negative.front.bottom() > zeroY + 60);
    const double x = negative.front.left() + negative.front.width() / 4;
    // The shading runs downwards here too: white lies at the zero line and the full colour at the
    // far end, not the other way round.
    QVERIFY(distance(r.at({x, zeroY + 0.5}), kWhite) <= 8);
    QVERIFY(distance(r.at({x, negative.front.bottom() - 0.5}), kOrange) <= 8);
    QCOMPARE(r.at(topFacePoint(negative, depth)), kOrange);
    // The depth goes up and right for a negative bar as well, so nothing of the block may show
    // beneath its front.
    QCOMPARE(r.at({x, negative.front.bottom() + 1.5}), kWhite);

    // Its box stands below it, joined by the line.
    int dark = 0;
    // Mirror image of the count above a positive bar: it starts just under the front and goes
    // down, through the line and the one-pixel border of the box.
    for (double y = negative.front.bottom() + 0.5; isDark(r.at({negative.arrow.x1(), y})); y += 1) {
        ++dark;
    }
    QCOMPARE(dark, style.markArrowLength + 1);
    QCOMPARE(r.at({negative.markBox.left() + 1.5, negative.markBox.center().y()}),
             style.markBackground);
}

void ChartPainterTest::valueAxisHasTicksButNoLineGridOrMinorTicks() {
    const Rendered r = renderSample();
    const QList<AxisLabel>& labels = r.layout.valueLabels;
    // At least four labels give three or more gaps, so the checks between two ticks below are sure
    // to run.
    QVERIFY(labels.size() >= 4);
    const double axisX = r.layout.frontPlane.left();
    const double bottom = r.layout.frontPlane.bottom();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // A line at y fills the pixel row from y to y + 1, so half a pixel more aims at the middle
        // of that row.
        const double y = labels[i].y + 0.5;
        QVERIFY2(isDark(r.at({axisX - 2, y})), qPrintable(labels[i].text));
        // A label stands left of its tick.
        bool text = false;
        // The scan stops where the tick begins, as the tick is dark too and would pass for text.
        for (double x = r.layout.valueLabelColumn.left(); x < axisX - r.layout.tickLength; x += 1) {
            text = text || isDark(r.at({x, y}));
        }
        QVERIFY2(text, qPrintable(labels[i].text));
        // A label on the plane's lower edge is left out, so that whatever is drawn along that edge
        // is not taken for a grid line.
        if (labels[i].y < bottom) {
            QCOMPARE(r.at({axisX + 2, y}), kWhite);  // no grid line
        }
        if (i > 0) {
            const double between = (labels[i - 1].y + labels[i].y) / 2;
            QCOMPARE(r.at({axisX - 2, between}), kWhite);    // no minor tick
            QCOMPARE(r.at({axisX + 0.5, between}), kWhite);  // no axis line
        }
    }
    // Both sample values are positive, so the axis starts at zero and its first label is the
    // lowest one.
    QCOMPARE(labels.first().text, QStringLiteral("0"));
    QCOMPARE(labels.first().y, r.layout.zeroY);
}

void ChartPainterTest::barLabelsStandBeneathTheirBars() {
    const Rendered r = renderSample();
    for (const BarGeometry& bar : r.layout.bars) {
        // Uniting with a null rectangle gives the other one, so this grows from the first dark
        // pixel to the bounds of the text. If nothing is dark, its width stays 0 and the check
        // below fails.
        QRect ink;
        for (int y = int(bar.labelBox.top()); y < int(bar.labelBox.bottom()); ++y) {
            for (int x = int(bar.labelBox.left()); x < int(bar.labelBox.right()); ++x) {
                if (isDark(r.image.pixelColor(x, y))) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(ink.width() > 20, qPrintable(bar.label));
        QVERIFY(ink.top() > bar.front.bottom());
        // Whole-pixel centres and the blank margins within glyphs move the ink a little off the
        // exact middle, hence the 2 pixels.
        QVERIFY(std::abs(ink.center().x() - bar.front.center().x()) <= 2);
    }
}

void ChartPainterTest::titleIsCentredAtTheTop_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("visible");
    QTest::newRow("name and first name") << kSampleTitle << true;
    QTest::newRow("name only") << QStringLiteral("BOULIMIC ") << true;
    QTest::newRow("a single blank") << QStringLiteral(" ") << false;
}

void ChartPainterTest::titleIsCentredAtTheTop() {
    QFETCH(QString, title);
    QFETCH(bool, visible);
    const QColor purple(128, 0, 128);
    const Rendered r = render(QRectF(0, 0, 340, 251), ChartStyle(), sampleBars(), title);
    QRect purpleInk;
    for (int y = 0; y < r.image.height(); ++y) {
        for (int x = 0; x < r.image.width(); ++x) {
            // Nothing else comes this close to purple: mauve differs by 93 in green and black by
            // 128 in red and blue. Glyph edges blended with white may drop out of the bounds.
            if (distance(r.image.pixelColor(x, y), purple) <= 16) {
                purpleInk |= QRect(x, y, 1, 1);
            }
        }
    }
    QCOMPARE(!purpleInk.isEmpty(), visible);
    if (visible) {
        QVERIFY(purpleInk.bottom() < r.layout.plotArea.top());
        QVERIFY(purpleInk.top() < 16);
        // The whole title is centred, a trailing blank included, so its ink
        // stands left of the centre by half the blank.
        const double trailingBlanks = QFontMetricsF(ChartStyle().titleFont)
                                          .horizontalAdvance(title.sliced(title.trimmed().size()));
        // right() is the last column inside a QRect, so 1 is added for the outer edge: ink in
        // columns 100 to 239 has its centre at 170, half the width of 340. The blanks are measured
        // from the trimmed length on, which holds only for titles without a leading blank.
        QVERIFY(std::abs((purpleInk.left() + purpleInk.right() + 1) / 2.0 -
                         (170 - trailingBlanks / 2)) <= 1);
        QVERIFY(purpleInk.height() >= 11);  // 16 px capitals
    }
}

void ChartPainterTest::clipPointsClipsToThePlottingArea_data() {
    QTest::addColumn<bool>("clip");
    QTest::newRow("window: not clipped") << false;
    QTest::newRow("printed: clipped") << true;
}

// A value box wider than the gap left of its bar reaches over the axis labels'
// column, outside the plotting area.
void ChartPainterTest::clipPointsClipsToThePlottingArea() {
    QFETCH(bool, clip);
    ChartStyle style;
    style.clipPoints = clip;
    const QList<BarPoint> points = {{0, 123456789.12, QStringLiteral("ACTUEL"), kMauve},
                                    {1, 62.75, QStringLiteral("IDEAL"), kOrange}};
    // The long number makes the first box wide, and a target of only 200 leaves little room beside
    // the bar, which forces the box over the edge.
    const Rendered r = render(QRectF(0, 0, 200, 251), style, points, kSampleTitle);
    const QRectF plot = r.layout.plotArea;
    const QRectF wide = r.layout.bars[0].markBox;
    // A precondition: the box must stick out by more than 2 pixels, or the outer probe at 1.5 from
    // its left side would not lie outside the plotting area.
    QVERIFY(wide.left() + 2 < plot.left());

    const QPointF outside(wide.left() + 1.5, wide.center().y());
    QCOMPARE(r.at(outside), clip ? kWhite : style.markBackground);
    // Same box and same height, but just inside the area: clipping has to cut the box, not drop
    // it.
    const QPointF inside(plot.left() + 1.5, wide.center().y());
    QCOMPARE(r.at(inside), style.markBackground);
    // Next to the first value this bar is practically flat, yet its top face and box must remain
    // in both modes.
    const BarGeometry& other = r.layout.bars[1];
    QCOMPARE(r.at({other.markBox.left() + 1.5, other.markBox.center().y()}), style.markBackground);
    QCOMPARE(r.at(topFacePoint(other, r.layout.depth)), kOrange);
}

void ChartPainterTest::drawsInLogicalPixelsOfTheTarget_data() {
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<double>("scale");
    QTest::addColumn<ChartStyle>("style");
    QTest::newRow("window size") << QRectF(0, 0, 340, 251) << 1.0 << ChartStyle();
    QTest::newRow("window at twice the pixels") << QRectF(0, 0, 340, 251) << 2.0 << ChartStyle();
    QTest::newRow("offset target") << QRectF(37, 23, 340, 251) << 1.0 << ChartStyle();
    QTest::newRow("printed layout scaled up")
        << QRectF(10, 20, 457, 337) << 3.125 << printedStyle();
}

void ChartPainterTest::drawsInLogicalPixelsOfTheTarget() {
    QFETCH(QRectF, target);
    QFETCH(double, scale);
    QFETCH(ChartStyle, style);
    // The image reaches 30 logical pixels past the target on the right and below. At the size
    // render() picks by itself, a target at 0, 0 would fill the image and leave nothing outside to
    // check.
    const QSize imageSize((target.right() + 30) * scale, (target.bottom() + 30) * scale);
    const Rendered r = render(target, style, sampleBars(), kSampleTitle, scale, imageSize);

    QVERIFY(r.layout.plotArea.left() > target.left());
    QVERIFY(r.layout.titleBox.top() >= target.top());
    for (const BarGeometry& bar : r.layout.bars) {
        QCOMPARE(r.at(topFacePoint(bar, r.layout.depth)), bar.colour);
        QCOMPARE(r.at({bar.markBox.left() + 1.5, bar.markBox.center().y()}), style.markBackground);
        QVERIFY(target.contains(bar.markBox));
    }
    // Nothing outside the target.
    for (int y = 0; y < r.image.height(); ++y) {
        for (int x = 0; x < r.image.width(); ++x) {
            // The pixel's centre is taken back to logical units. At scale 3.125, column 31 gives
            // 31.5 / 3.125 = 10.08, inside a target starting at 10, and column 30 gives 9.76, so
            // that one must still be magenta.
            const QPointF logical = QPointF(x + 0.5, y + 0.5) / scale;
            if (!target.contains(logical)) {
                QVERIFY2(r.image.pixelColor(x, y) == kMagenta,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
}

void ChartPainterTest::oddTargetsAndValuesPaintWithoutFault_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QList<BarPoint>>("points");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no room at all") << QSizeF(0, 0) << sampleBars();
    QTest::newRow("smaller than the title") << QSizeF(30, 12) << sampleBars();
    QTest::newRow("no height") << QSizeF(340, 0) << negativeBars();
    QTest::newRow("not a number") << QSizeF(340, 251)
                                  << QList<BarPoint>{{0, nan, QStringLiteral("A"), kMauve},
                                                     {1, 62.75, QStringLiteral("B"), kOrange}};
    QTest::newRow("infinite") << QSizeF(340, 251)
                              << QList<BarPoint>{{0, inf, QStringLiteral("A"), kMauve},
                                                 {1, -inf, QStringLiteral("B"), kOrange}};
    // Each value is finite, but the span between them, max - (-max), overflows to infinity, so an
    // axis range computed from it has to cope.
    QTest::newRow("largest doubles")
        << QSizeF(340, 251)
        << QList<BarPoint>{{0, std::numeric_limits<double>::max(), QStringLiteral("A"), kMauve},
                           {1, -std::numeric_limits<double>::max(), QStringLiteral("B"), kOrange}};
}

void ChartPainterTest::oddTargetsAndValuesPaintWithoutFault() {
    QFETCH(QSizeF, size);
    QFETCH(QList<BarPoint>, points);
    // The image size is given because render() would otherwise derive it from the target, and a
    // width or height of 0 makes a null image that no painter can draw on.
    const Rendered r =
        render(QRectF(QPointF(0, 0), size), ChartStyle(), points, kSampleTitle, 1, QSize(400, 300));
    // The painting is already done by now, so a crash in it would have ended the test before this.
    // What is left is that no odd value has leaked into the geometry.
    for (const BarGeometry& bar : r.layout.bars) {
        QVERIFY(std::isfinite(bar.front.top()) && std::isfinite(bar.front.bottom()));
        QVERIFY(std::isfinite(bar.markBox.top()));
    }
}

// The macro supplies main() and the application object, which fonts need. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(ChartPainterTest)
#include "chart_painter_test.moc"
