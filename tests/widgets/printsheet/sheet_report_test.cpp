// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QTest>

#include "printsheet/sheet_report.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

// The report form's own series follows the main series, and its value boxes
// keep the texts of the last Print.
class SheetReportTest : public QObject {
    Q_OBJECT

private slots:
    // No print queue here: prints end at once with no printer.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kalimbra-test.sock"); }

    void theReportSeriesTakesTheMainSeriesPointsWhenCreated() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        QCOMPARE(report.bars().points(), main.points());
        QCOMPARE(report.content().bars, main.points());
    }

    void everyClearingAndAddedPointIsMirrored() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        main.clear();
        QVERIFY(report.bars().points().isEmpty());
        main.add(0, QStringLiteral("ACTUEL"), QColor(126, 93, 126));
        main.add(-62.5, QStringLiteral("IDEAL"), QColor(255, 128, 0));
        main.addPoint({7, 3.25, QStringLiteral("AUTRE"), QColor()});
        const QList<BarPoint> expected = {
            {0, 0, QStringLiteral("ACTUEL"), QColor(126, 93, 126)},
            {1, -62.5, QStringLiteral("IDEAL"), QColor(255, 128, 0)},
            {7, 3.25, QStringLiteral("AUTRE"), QColor()},
        };
        QCOMPARE(report.bars().points(), expected);
        QCOMPARE(report.content().bars, expected);
    }

    // Print takes the texts of every field, also while a print is under way;
    // the value boxes hold them until the next Print, whatever became of the
    // print.
    void theValueBoxesHoldTheTextsOfTheLastPrint() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        report.print(sampleSheet(), {});
        const PatientSheet later = sampleSheet(PatientField::Weight, QStringLiteral(" 90,5 "));
        report.print(later, {});
        QTRY_VERIFY(!report.isPrinting());
        for (const PatientFieldDescription& field : patientFields()) {
            QCOMPARE(report.valueText(field.field), QString::fromStdString(later.*field.text));
        }
        QCOMPARE(report.content().texts.WeightText, later.WeightText);
        QCOMPARE(report.content().texts.NameText, later.NameText);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::SheetReportTest)
#include "sheet_report_test.moc"
