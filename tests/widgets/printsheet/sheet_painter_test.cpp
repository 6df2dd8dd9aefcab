// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "components/design/design_font.h"
#include "printsheet/sheet_painter.h"
#include "printsheet/sheet_report.h"
#include "printsheet/sheet_report_design.h"
#include "printsheet/text_fitting.h"
#include "sheet_fixture.h"
#include "tests/widgets/support/windows_print_check.h"

namespace kalimbra {

using namespace kalimbra::testing;

namespace {

// Paints the sheet on an A4 page in memory. At 300 dpi the page is 2480 x 3508 pixels, from 210 /
// 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9.
QImage renderImage(const SheetContent& content, int dpi) {
    const QSize size(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
    QImage image(size, QImage::Format_RGB32);
    // A painter on an image takes its resolution from these two values, given in dots per metre:
    // 300 dpi becomes 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Black instead of white paper, so that pixels the sheet paints white differ from those it
    // never touches. The tests for white areas and for drawing outside the content block rely on
    // it.
    image.fill(QColor(0, 0, 0));
    QPainter painter(&image);
    paintSheet(painter, content);
    return image;
}

struct Pixel {
    QPointF mm;
    QRgb colour;
    const char* what;
};

// The name must be one of the design's elements, because the pointer found is used without a
// check.
QString printedOfBox(const QList<PdfWord>& words, const char* name) {
    return joined(wordsOfBox(words, findReportElement(name)->box));
}

// The largest difference of a single channel, not the sum: (126, 93, 126) against (128, 92, 126)
// gives 2.
int levelsApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Where a shape's outline crosses a pixel, a rasteriser covers it in part,
// and differently for a shading than for a fill: a pixel with a neighbour
// more than two levels off it is on an outline.
bool onAnOutline(const QImage& page, int x, int y) {
    // The eight neighbours are read too, so x and y must lie at least one pixel inside the page.
    // The pixel itself is also compared, which gives 0 and changes nothing.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (levelsApart(page.pixel(x, y), page.pixel(x + dx, y + dy)) > 2) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Renders the sample sheet to its print document and to an image and reads
// back what a printer would get: the texts with their places, the picture,
// the colours.
class SheetPainterTest : public QObject {
    Q_OBJECT

private slots:
    // The sample PDF is written and read back once here; the tests on its page size and words
    // share m_info and m_words.
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY(m_dir.isValid());
        m_report = std::make_unique<SheetReport>(&m_main, frenchSettings());
        // The bars are added after the report is built, so they reach the sheet only because the
        // report follows the main series.
        addSampleBars(m_main);
        const QString pdf = m_dir.filePath(QStringLiteral("sample.pdf"));
        QVERIFY(writeSheetPdf(sampleContent(), pdf));
        m_info = pdfInfo(pdf);
        m_words = pdfWords(pdf);
        // With no words at all, a loop over them such as the one for the remarks area would pass
        // without checking anything.
        QVERIFY(!m_words.isEmpty());
    }

    void theSheetIsOneA4Page() {
        QCOMPARE(m_info.pages, 1);
        QVERIFY(std::abs(m_info.pageSizePoints.width() - 595.28) < 0.5);
        QVERIFY(std::abs(m_info.pageSizePoints.height() - 841.89) < 0.5);
    }

    void everyTextStandsAtItsBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The value boxes print the line of the sample's text that fits them
        // (the ratio's 15 significant digits, "1,303" in its 49 px box).
        const PatientSheet sample = sampleSheet();
        // Elements that are neither a label nor a value label get no row, as they have no expected
        // text.
        for (const ReportElement& element : reportDesign()) {
            const QString name = QString::fromUtf8(element.name);
            if (element.kind == ReportKind::Label) {
                QTest::newRow(element.name) << name << QString::fromUtf8(element.text);
            } else if (element.kind == ReportKind::ValueLabel) {
                // The element's field serves as the index into patientFields(), whose entry points
                // to the matching text of the sheet.
                const QString text = QString::fromStdString(
                    sample.*patientFields()[static_cast<std::size_t>(element.field)].text);
                QTest::newRow(element.name)
                    << name << fitLine(text, element.widthPixels, fittingFont(element.font));
            }
        }
    }

    void everyTextStandsAtItsBox() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const ReportElement& element = *findReportElement(name.toUtf8().constData());
        const bool centred = element.alignment & Qt::AlignHCenter;
        // A centred text wider than its box sticks out on both sides, so it gets 1 mm of overhang
        // where others get 0.3 mm.
        const QList<PdfWord> words = wordsOfBox(m_words, element.box, centred ? 1.0 : 0.3);
        QCOMPARE(joined(words), expected);
        // An empty expected text has passed the comparison with no words found, and first() and
        // last() need at least one.
        if (words.isEmpty()) {
            return;  // an empty text, and nothing printed
        }
        QVERIFY(std::abs(words.first().mm.top() - element.box.top()) < 0.05);
        if (centred) {
            // The middle of the whole line, from the left edge of its first word to the right edge
            // of its last: words at 20 to 28 and 29 to 40 mm give 30.
            const double centre = (words.first().mm.left() + words.last().mm.right()) / 2;
            QVERIFY2(std::abs(centre - element.box.center().x()) < 0.05,
                     qPrintable(QString::number(centre)));
        } else {
            QVERIFY2(std::abs(words.first().mm.left() - element.box.left()) < 0.05,
                     qPrintable(QString::number(words.first().mm.left())));
        }
    }

    void theRemarksAreaStaysBlank() {
        // intersects() also catches a word that only reaches into the area from outside.
        const QRectF remarks = findReportElement("QRRichText1")->box;
        for (const PdfWord& word : m_words) {
            QVERIFY2(!remarks.intersects(word.mm), qPrintable(word.text));
        }
    }

    void theChartShowsTheBarsWithTheirMarks() {
        const QRectF chart = findReportElement("QRChart1")->box;
        QStringList inChart;
        for (const PdfWord& word : m_words) {
            if (chart.contains(word.mm)) {
                inChart.append(word.text);
            }
        }
        // Whole words are compared, so 81.8 must stand in the PDF as the single word "81,8", with
        // the French comma.
        for (const char* text : {"81,8", "62,75", "ACTUEL", "IDEAL"}) {
            QVERIFY2(inChart.contains(QString::fromUtf8(text)), text);
        }
    }

    void theChartMarksFollowTheRegionalSeparators() {
        BarSeries main;
        // A value above a thousand with a fraction shows both separators: the comma between groups
        // and the point before the decimals.
        main.add(1234.5, QStringLiteral("ACTUEL"), QColor(126, 93, 126));
        SheetReport report(&main, americanSettings());
        const QString pdf = m_dir.filePath(QStringLiteral("american.pdf"));
        QVERIFY(writeSheetPdf(report.content(), pdf));
        QStringList inChart;
        for (const PdfWord& word : pdfWords(pdf)) {
            if (findReportElement("QRChart1")->box.contains(word.mm)) {
                inChart.append(word.text);
            }
        }
        QVERIFY2(inChart.contains(QStringLiteral("1,234.5")), qPrintable(inChart.join(' ')));
    }

    void valuesTooWideKeepOnlyWhatFits_data() {
        QTest::addColumn<PatientField>("field");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("several words") << PatientField::Name << "QRLabel2"
                                       << "DE LA FONTAINE MONTGOLFIER"
                                       << "DE LA FONTAINE";
        // The number has no blank to break at. Only the minus sign, after which the line may
        // break, fits in the box, and the digits are dropped together.
        QTest::newRow("negative too wide") << PatientField::Difference << "QRLabel12"
                                           << "-62,5000000001"
                                           << "-";
        QTest::newRow("negative that fits") << PatientField::Difference << "QRLabel12"
                                            << "-62,5"
                                            << "-62,5";
        QTest::newRow("empty") << PatientField::Height << "QRLabel7"
                               << ""
                               << "";
    }
    void valuesTooWideKeepOnlyWhatFits() {
        QFETCH(PatientField, field);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        // The two rows for QRLabel12 share a file name; the later one overwrites the file, which
        // is read back within the same row.
        const QString pdf = m_dir.filePath(box + QStringLiteral(".pdf"));
        QVERIFY(writeSheetPdf(contentFor(report, sampleSheet(field, value)), pdf));
        const QList<PdfWord> words = pdfWords(pdf);
        QCOMPARE(printedOfBox(words, box.toUtf8().constData()), printed);
        // The rest is printed nowhere, and the row's caption and unit stay.
        for (const PdfWord& word : words) {
            // Looking through the whole page, not just the box, finds a remainder that went to a
            // second line or beside the box.
            QVERIFY(word.text != QStringLiteral("MONTGOLFIER"));
            QVERIFY(!word.text.startsWith(QStringLiteral("62,5000")));
        }
        QCOMPARE(printedOfBox(words, "QRLabel21"), QStringLiteral("Taille"));
        QCOMPARE(printedOfBox(words, "QRLabel28"), QStringLiteral("cm"));
    }

    void picturesRulesAndColoursStandAtTheirPlaces_data() {
        QTest::addColumn<QPointF>("mm");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255);
        // Positions are in mm from the paper's corner. Most coloured points have a white partner
        // just across the edge, such as 58 and 56.2 for the heading box, which pins the edge
        // between them.
        QTest::newRow("heading on its mauve box") << QPointF(58, 213) << QColor(126, 93, 126);
        QTest::newRow("left of the heading box") << QPointF(56.2, 213) << white;
        QTest::newRow("upper rule") << QPointF(100, 18.73) << QColor(128, 128, 128);
        QTest::newRow("above the upper rule") << QPointF(100, 18.2) << white;
        QTest::newRow("lower rule") << QPointF(150, 31.96) << QColor(128, 128, 128);
        // The strip begins 0.26 mm right of and 4.63 mm below its box's corner.
        QTest::newRow("strip at mid-height") << QPointF(11.0, 152.75) << QColor(0x85, 0x56, 0x84);
        QTest::newRow("left of the strip") << QPointF(10.1, 152.75) << white;
        QTest::newRow("above the strip") << QPointF(12, 14.42) << white;
    }
    void picturesRulesAndColoursStandAtTheirPlaces() {
        QFETCH(QPointF, mm);
        QFETCH(QColor, colour);
        // At 300 dpi a pixel is about 0.085 mm wide, fine enough to hit a thin rule: 18.73 mm
        // falls on pixel row 221.
        constexpr int kDpi = 300;
        const QImage image = sampleImage(kDpi);
        const QColor actual = pixelAt(image, mm, kDpi);
        // The three channel differences are added up, so a limit of 9 allows 3 levels in each.
        const int distance = std::abs(actual.red() - colour.red()) +
                             std::abs(actual.green() - colour.green()) +
                             std::abs(actual.blue() - colour.blue());
        QVERIFY2(distance <= 9, qPrintable(actual.name()));
    }

    // The row "above the strip" finds white at 14.42 mm and this test finds colour at 14.9 mm, so
    // the strip's upper edge lies between the two.
    void theStripStartsBelowItsBoxTop() {
        const QImage image = sampleImage(300);
        const QColor top = pixelAt(image, QPointF(12, 14.9), 300);
        QVERIFY2(top != QColor(255, 255, 255), qPrintable(top.name()));
    }

    void theChartMarksAreLightYellow() {
        const QRectF chart = findReportElement("QRChart1")->box;
        const QImage image = sampleImage(300);
        // countColour() matches exact colours, so blended pixels at the edges of a mark do not
        // count.
        QVERIFY(countColour(image, chart, 300, qRgb(255, 255, 128)) > 0);
        QCOMPARE(countColour(image, chart, 300, qRgb(255, 255, 183)), 0);
    }

    void withoutBarsTheChartPrintsNoBarAndNoMark() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        const QImage image = renderImage(report.content(), 300);
        const QRectF chart = findReportElement("QRChart1")->box;
        QCOMPARE(countColour(image, chart, 300, qRgb(255, 255, 128)), 0);
        // This is the orange that addSampleBars() gives the IDEAL bar.
        QCOMPARE(countColour(image, chart, 300, qRgb(255, 128, 0)), 0);
        // White must be there because the page starts black: it shows that the chart was painted,
        // and the two zero counts do not come from an untouched area.
        QVERIFY(countColour(image, chart, 300, qRgb(255, 255, 255)) > 0);
    }

    void nothingIsDrawnOutsideTheContentBlock() {
        // Each pixel of the page is visited, and 100 dpi keeps that to 827 x 1169.
        constexpr int kDpi = 100;
        const QImage image = sampleImage(kDpi);
        const double scale = kDpi / 25.4;
        // One pixel of slack for the block's edges.
        const QRect block =
            QRectF(kDetailBandMm.topLeft() * scale, kDetailBandMm.bottomRight() * scale)
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1);
        int drawnOutside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The page was filled with black, so a pixel of another colour outside the block
                // has been painted.
                if (!block.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0) {
                    ++drawnOutside;
                }
            }
        }
        QCOMPARE(drawnOutside, 0);
    }

    void aWindowsPrinterGetsNoPartOfTheSheetAsAPicture() {
        WindowsPrintCheck printer;
        QPainter painter(&printer);
        paintSheet(painter, sampleContent());
        // Painting has to be finished before the list of pictures is read.
        painter.end();
        QVERIFY2(printer.pictures().isEmpty(), qPrintable(printer.pictures().join('\n')));
    }

    // The chart's bars, solid bands on paper, against their gradients, as
    // poppler renders the print document at a printer's 300 dpi.
    void thePrintedBarsShowTheirGradientsWithinALevel() {
        constexpr int kDpi = 300;
        SheetContent gradients = sampleContent();
        // This switch is the only difference between the two documents, so whatever differs in the
        // pictures comes from the shading.
        gradients.chartStyle.solidShading = false;
        const QString solidPdf = m_dir.filePath(QStringLiteral("solid.pdf"));
        const QString gradientPdf = m_dir.filePath(QStringLiteral("gradients.pdf"));
        QVERIFY(writeSheetPdf(sampleContent(), solidPdf));
        QVERIFY(writeSheetPdf(gradients, gradientPdf));
        const QImage solid = pdfPicture(solidPdf, kDpi).convertToFormat(QImage::Format_RGB32);
        const QImage expected = pdfPicture(gradientPdf, kDpi).convertToFormat(QImage::Format_RGB32);
        // The loops below read the same x and y in both pictures, which needs equal sizes.
        QCOMPARE(solid.size(), expected.size());
        const QRectF mm = findReportElement("QRChart1")->box;
        const QRect chart =
            QRectF(mm.topLeft() * kDpi / 25.4, mm.bottomRight() * kDpi / 25.4).toAlignedRect();
        int worst = 0;
        int outline = 0;
        QPoint where;
        for (int y = chart.top(); y <= chart.bottom(); ++y) {
            for (int x = chart.left(); x <= chart.right(); ++x) {
                // Outlines are looked for in the gradient picture alone, where neighbouring pixels
                // inside a bar differ by two levels at most.
                if (onAnOutline(expected, x, y)) {
                    ++outline;
                    continue;
                }
                const int d = levelsApart(expected.pixel(x, y), solid.pixel(x, y));
                // The strict comparison keeps the first place where the worst difference occurs,
                // for the message.
                if (d > worst) {
                    worst = d;
                    where = {x, y};
                }
            }
        }
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("%1 levels off at %2, %3")
                                            .arg(worst)
                                            .arg(where.x())
                                            .arg(where.y())));
        // The outlines are a small part of the chart.
        QVERIFY2(outline < chart.width() * chart.height() / 20,
                 qPrintable(QString::number(outline)));
    }

    void twoRendersOfTheSameSheetAreIdentical() {
        // renderImage() is called directly, because sampleImage() would return its stored picture
        // and compare it with itself.
        QCOMPARE(renderImage(sampleContent(), 150), renderImage(sampleContent(), 150));
    }

private:
    // Built anew at each call and returned by value, so a test can change its copy, as the
    // gradient test does. It needs the report made in initTestCase().
    SheetContent sampleContent() const { return contentFor(*m_report, sampleSheet()); }

    // Keeps one picture per resolution, since several tests and each row of the colour test ask
    // for 300 dpi. This holds as long as no test changes m_main or m_report.
    QImage sampleImage(int dpi) {
        if (!m_images.contains(dpi)) {
            m_images.insert(dpi, renderImage(sampleContent(), dpi));
        }
        return m_images.value(dpi);
    }

    QTemporaryDir m_dir;
    // Declared before m_report, which is given its address: members are destroyed in reverse
    // order, so the series outlives the report.
    BarSeries m_main;
    std::unique_ptr<SheetReport> m_report;
    PdfInfo m_info;
    QList<PdfWord> m_words;
    QHash<int, QImage> m_images;
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::SheetPainterTest)
#include "sheet_painter_test.moc"
