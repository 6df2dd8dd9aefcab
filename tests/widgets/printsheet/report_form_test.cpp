// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QTest>

#include "printsheet/impression.h"
#include "printsheet/impression_design.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

// The report form's own series follows the main series, and its value boxes
// keep the texts of the last Print.
class ReportFormTest : public QObject {
    Q_OBJECT

private slots:
    // These points exist before the form does, so it has to copy them when it is built; no later
    // change would bring them in.
    void theReportSeriesTakesTheMainSeriesPointsWhenCreated() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        QCOMPARE(report.series1().points(), main.points());
        QCOMPARE(report.content().bars, main.points());
    }

    // Each change is made on the main series alone, after the form is built, and must show in the
    // form without a call on it.
    void everyClearingAndAddedPointIsMirrored() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        main.clear();
        QVERIFY(report.series1().points().isEmpty());
        // add() numbers the points itself, starting again at 0 after clear(): the two calls give
        // positions 0 and 1. addPoint() keeps the position it is handed, here 7.
        main.add(0, QStringLiteral("ACTUEL"), QColor(126, 93, 126));
        main.add(-62.5, QStringLiteral("IDEAL"), QColor(255, 128, 0));
        main.addPoint({7, 3.25, QStringLiteral("AUTRE"), QColor()});
        const QList<BarPoint> expected = {
            {0, 0, QStringLiteral("ACTUEL"), QColor(126, 93, 126)},
            {1, -62.5, QStringLiteral("IDEAL"), QColor(255, 128, 0)},
            {7, 3.25, QStringLiteral("AUTRE"), QColor()},
        };
        QCOMPARE(report.series1().points(), expected);
        // What is printed comes from content(), so its bars have to match as well as the series.
        QCOMPARE(report.content().bars, expected);
    }

    void theValueBoxesHoldWhatImage11ClickCopied() {
        BarSeries main;
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        // This replaces the text that fillSampleValues() has just set. The blanks on both sides
        // must survive, since boxes store a text untrimmed.
        setBoxText(report, "QRLabel8", QStringLiteral(" 90,5 "));
        for (const ValueText& value : kSampleValues) {
            const QString box = QString::fromLatin1(value.box);
            const QString expected = box == QStringLiteral("QRLabel8")
                                         ? QStringLiteral(" 90,5 ")
                                         : QString::fromUtf8(value.text);
            QCOMPARE(report.valueText(box), expected);
            QCOMPARE(report.content().values.value(box), expected);
        }
    }

    // Only the ten value boxes can be given a text: the fixed texts never change.
    void eachFieldChangesItsOwnValueBoxOnly() {
        BarSeries main;
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        for (const PatientFieldDescription& field : patientFields()) {
            // Taken anew for each field, because the boxes changed in earlier rounds keep their
            // new text and would otherwise count as differences.
            const SheetContent before = report.content();
            report.setValueText(field.field, QStringLiteral("Autre texte"));
            const QString box = QString::fromUtf8(valueBoxOf(field.field).name);
            QCOMPARE(report.valueText(box), QStringLiteral("Autre texte"));
            // An unchanged size shows that no box was added or lost; the loop then compares each
            // other box with its earlier text.
            QCOMPARE(report.content().values.size(), before.values.size());
            for (auto value = before.values.cbegin(); value != before.values.cend(); ++value) {
                if (value.key() != box) {
                    QCOMPARE(report.content().values.value(value.key()), value.value());
                }
            }
        }
    }

    void beforeTheFirstPrintEachValueBoxHoldsItsPlaceholder() {
        BarSeries main;
        TQuickReportImage report(&main, frenchSettings());
        int valueBoxes = 0;
        for (const ReportElement& element : reportDesign()) {
            if (element.kind == ReportKind::ValueLabel) {
                ++valueBoxes;
                QVERIFY(!report.valueText(QString::fromUtf8(element.name)).isEmpty());
            }
        }
        // Equal counts mean that content() holds no entry beyond the design's value boxes, as each
        // of those was found filled above.
        QCOMPARE(report.content().values.size(), valueBoxes);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::ReportFormTest)
#include "report_form_test.moc"
