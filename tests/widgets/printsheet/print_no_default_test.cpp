// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QTest>

#include "components/design/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/sheet_report.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

// print() where printers are installed but none is the default.
class PrintNoDefaultTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here keeps Qt Test from running the tests below, so a run outside the private
    // queue never reaches a real printer.
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!captureFolder().isEmpty(),
                 "run under python3 -m harness.print_queue --variant no-default");
    }

    // The order matters: the failing print has to come first, because lpadmin gives the queue a
    // default that stays set.
    void withoutADefaultPrinterPrintFailsAndTheNextPrintWorks() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        const PrintTraceCounter traces;
        QCOMPARE(printAndWait(report, sampleSheet()),
                 QStringLiteral("Aucune imprimante par défaut sélectionnée"));
        // The failure comes before any hand-over to the scheduler, hence neither a job nor a trace
        // line.
        QCOMPARE(jobsTakenByTheScheduler(), 0);
        QCOMPARE(traces.count(), 0);
        // The value boxes keep the texts of that failed Print.
        QCOMPARE(report.valueText(PatientField::Name), QStringLiteral("BOULIMIC"));

        QCOMPARE(runClient(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queueName()}, nullptr),
                 0);
        // The same report prints again, which shows that a failed print does not block it.
        QCOMPARE(printAndWait(report), QString());
        QCOMPARE(jobsTakenByTheScheduler(), 1);
        QCOMPARE(traces.count(), 1);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::PrintNoDefaultTest)
#include "print_no_default_test.moc"
