#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "components/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/impression.h"
#include "printsheet/impression_design.h"
#include "printsheet/sheet_painter.h"
#include "printsheet/sheet_printer.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

namespace {

QString printerErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EPrinterError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace

// print() where the system has no printer, and the print job's settings and
// opening on PDF printers, which need no queue.
class PrintNoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!captureFolder().isEmpty(),
                 "run under python3 -m print_queue --variant none (or empty)");
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    }

    void withoutPrintersPrintDoesNothingAndShowsNothing() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        const PrintTraceCounter traces;
        QCOMPARE(printerErrorOf([&] { report.print(); }), QString());
        QCOMPARE(printerErrorOf([&] { report.print(); }), QString());
        QCOMPARE(traces.count(), 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QVERIFY(QDir(captureFolder()).isEmpty());
    }

    void theJobIsA4PortraitFullPageOneCopyWhateverThePrinterHad() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                          QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        printer.setCopyCount(3);
        printer.setDocName(QStringLiteral("autre"));

        setUpSheetJob(printer);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.copyCount(), 1);
        QCOMPARE(printer.printRange(), QPrinter::AllPages);
        QCOMPARE(printer.paperSource(), QPrinter::Auto);
        QCOMPARE(printer.docName(), QStringLiteral(" Aperçu avant impression"));

        BarSeries main;
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        QPainter painter;
        beginSheetJob(painter, printer);
        paintSheet(painter, report.content());
        QVERIFY(painter.end());
        const QString pdf = printer.outputFileName();
        QCOMPARE(pdfInfo(pdf).pages, 1);
        QVERIFY(std::abs(pdfInfo(pdf).pageSizePoints.width() - 595.28) < 0.5);
        // Full page: the sheet's corner is the paper's, not the margins'.
        const QRectF name = findReportElement("QRLabel2")->box;
        const QList<PdfWord> words = wordsOfBox(pdfWords(pdf), name);
        QCOMPARE(joined(words), QStringLiteral("BOULIMIC"));
        QVERIFY(std::abs(words.first().mm.left() - name.left()) < 0.05);
    }

    void aPrinterThatCannotBeOpenedFails_data() {
        QTest::addColumn<QString>("outputFile");
        QTest::newRow("folder missing") << QStringLiteral("/nonexistent-kalimbra/job.pdf");
        QTest::newRow("no output at all") << QString();
    }
    void aPrinterThatCannotBeOpenedFails() {
        QFETCH(QString, outputFile);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        setUpSheetJob(printer);
        QPainter painter;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(printerErrorOf([&] { beginSheetJob(painter, printer); }),
                 QStringLiteral("Imprimante sélectionnée incorrecte"));
        QVERIFY(!painter.isActive());
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::PrintNoPrinterTest)
#include "print_no_printer_test.moc"
