#include <QPrinterInfo>
#include <QTest>

#include "components/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/impression.h"
#include "printsheet/impression_design.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

// print() on a private queue that is the default printer.
class PrintDefaultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!captureFolder().isEmpty(), "run under python3 -m print_queue --variant default");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queueName());
    }

    void printHandsOneA4PageToTheQueueUnderTheReportTitle() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        const int before = jobsTakenByTheScheduler();
        const PrintTraceCounter traces;
        report.print();
        // The job is handed over when print() returns, and only then traced.
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);
        QCOMPARE(traces.count(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 1, 15000);
        const CapturedJob job = capturedJobs().last();
        QCOMPARE(job.title, QStringLiteral(" Aperçu avant impression"));
        QCOMPARE(job.copies, QStringLiteral("1"));
        const PdfInfo info = pdfInfo(job.pdf);
        QCOMPARE(info.pages, 1);
        QVERIFY(std::abs(info.pageSizePoints.width() - 595.28) < 0.5);
        QVERIFY(std::abs(info.pageSizePoints.height() - 841.89) < 0.5);
        const QList<PdfWord> words = pdfWords(job.pdf);
        for (const auto& [box, text] :
             {std::pair{"QRLabel2", "BOULIMIC"}, std::pair{"QRLabel18", "1,303"},
              std::pair{"QRLabel14", "Nom"}}) {
            const QList<PdfWord> inBox = wordsOfBox(words, findReportElement(box)->box);
            QCOMPARE(joined(inBox), QString::fromUtf8(text));
            QVERIFY(std::abs(inBox.first().mm.left() - findReportElement(box)->box.left()) < 0.05);
        }
    }

    void theSheetKeepsItsColoursOnThePrinter() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        const int before = static_cast<int>(capturedJobs().size());
        report.print();
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 1, 15000);
        constexpr int kDpi = 100;
        const QImage page = pdfPicture(capturedJobs().last().pdf, kDpi);
        QCOMPARE(pixelAt(page, QPointF(58, 213), kDpi), QColor(126, 93, 126));
        QVERIFY(countColour(page, findReportElement("QRChart1")->box, kDpi, qRgb(255, 255, 128)) >
                0);
    }

    void aPrintConfirmedWhileOneIsUnderWayProducesNoSecondSheet() {
        BarSeries main;
        TQuickReportImage report(&main, frenchSettings());
        int nestedPrints = 0;
        const auto nested = connect(&report, &TQuickReportImage::printStarted, this, [&] {
            if (nestedPrints++ == 0) {
                report.print();
            }
        });
        const int before = jobsTakenByTheScheduler();
        report.print();
        QCOMPARE(nestedPrints, 1);
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);

        // Ready again once that print has ended.
        disconnect(nested);
        report.print();
        QCOMPARE(jobsTakenByTheScheduler(), before + 2);
    }

    void twoPrintsWithNothingChangedGiveTheSameSheet() {
        BarSeries main;
        addSampleBars(main);
        TQuickReportImage report(&main, frenchSettings());
        fillSampleValues(report);
        const int before = static_cast<int>(capturedJobs().size());
        report.print();
        report.print();
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 2, 15000);
        const QList<CapturedJob> jobs = capturedJobs();
        const QImage first = pdfPicture(jobs[before].pdf, 50);
        QVERIFY(!first.isNull());
        QCOMPARE(pdfPicture(jobs[before + 1].pdf, 50), first);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::PrintDefaultTest)
#include "print_default_test.moc"
