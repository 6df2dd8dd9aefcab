// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "components/design/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/sheet_report.h"
#include "printsheet/sheet_report_design.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

// print() where the system has no printer, and the sheet's print document,
// which needs no queue.
class PrintNoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    // captureFolder() is empty when KALIMBRA_CAPTURE_DIR is not set, and then no test runs.
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!captureFolder().isEmpty(),
                 "run under python3 -m harness.print_queue --variant none (or empty)");
    }

    // The second call must give the same message as the first, so a failed print may leave no
    // state that changes the next answer.
    void withoutPrintersPrintSaysSoEveryTime() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        const PrintTraceCounter traces;
        QCOMPARE(printAndWait(report, sampleSheet()),
                 QStringLiteral("Aucune imprimante installée"));
        QCOMPARE(printAndWait(report, sampleSheet()),
                 QStringLiteral("Aucune imprimante installée"));
        QCOMPARE(traces.count(), 0);
        // The message arrives through the callback alone: no widget, shown or hidden, may be left
        // over.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QVERIFY(QDir(captureFolder()).isEmpty());
    }

    // This goes straight to the PDF and never calls print(), so it works without a printer.
    void theDocumentIsOneA4PortraitPageFromThePapersCorner() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(writeSheetPdf(contentFor(report, sampleSheet()), pdf));

        const PdfInfo info = pdfInfo(pdf);
        QCOMPARE(info.pages, 1);
        // A4 is 210 x 297 mm: 210 / 25.4 * 72 = 595.28 points and 297 / 25.4 * 72 = 841.89.
        QVERIFY(std::abs(info.pageSizePoints.width() - 595.28) < 0.5);
        QVERIFY(std::abs(info.pageSizePoints.height() - 841.89) < 0.5);
        const QString metadata = runTool(QStringLiteral("pdfinfo"), {pdf});
        // The multiline option lets ^ and $ match at each line of pdfinfo's output, not just at
        // its two ends.
        QVERIFY2(metadata.contains(
                     QRegularExpression(QStringLiteral("^Title: +Aperçu avant impression$"),
                                        QRegularExpression::MultilineOption)),
                 qPrintable(metadata));
        // Full page: the sheet's corner is the paper's, not the margins'.
        const QRectF name = findReportElement("QRLabel2")->box;
        const QList<PdfWord> words = wordsOfBox(pdfWords(pdf), name);
        QCOMPARE(joined(words), QStringLiteral("BOULIMIC"));
        // The comparison above returns on a mismatch, so the list has a first word here.
        QVERIFY(std::abs(words.first().mm.left() - name.left()) < 0.05);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::PrintNoPrinterTest)
#include "print_no_printer_test.moc"
