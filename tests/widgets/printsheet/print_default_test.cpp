// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QTest>
#include <clocale>
#include <csignal>

#include "components/design/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/sheet_report.h"
#include "printsheet/sheet_report_design.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

namespace {

// The scheduler's process, as python3 -m harness.print_queue hands it in KALIMBRA_CUPSD_PID.
pid_t schedulerPid() {
    return static_cast<pid_t>(qEnvironmentVariableIntValue("KALIMBRA_CUPSD_PID"));
}

// The locales of this machine whose names carry a modifier and no codeset
// (sr_RS@latin, de_DE@euro, ...).
QStringList localesWithAModifier() {
    QString out;
    runClient(QStringLiteral("locale"), {QStringLiteral("-a")}, &out);
    QStringList found;
    for (const QString& name : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (name.contains(u'@') && !name.contains(u'.')) {
            found.append(name);
        }
    }
    return found;
}

// The process's C locale as `name` sets it, for the life of this object: a
// name the C library does not know leaves it "C" and sets LC_ALL, as a
// program started under that LC_ALL has it.
class ProcessLocale {
public:
    explicit ProcessLocale(const QByteArray& name)
        : m_previous(std::setlocale(LC_ALL, nullptr)), m_lcAll(qgetenv("LC_ALL")) {
        if (std::setlocale(LC_ALL, name.constData()) == nullptr) {
            std::setlocale(LC_ALL, "C");
        }
        qputenv("LC_ALL", name);
    }
    ~ProcessLocale() {
        std::setlocale(LC_ALL, m_previous.constData());
        qputenv("LC_ALL", m_lcAll);
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    QByteArray m_previous;
    QByteArray m_lcAll;
};

}  // namespace

// print() on a private queue that is the default printer.
class PrintDefaultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!captureFolder().isEmpty(),
                 "run under python3 -m harness.print_queue --variant default");
        QVERIFY(schedulerPid() > 0);
    }

    void printHandsOneA4PageToTheQueueUnderTheReportTitle() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        const int before = jobsTakenByTheScheduler();
        const PrintTraceCounter traces;
        QCOMPARE(printAndWait(report, sampleSheet()), QString());
        // The job is handed over when the print ends, and only then traced.
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);
        QCOMPARE(traces.count(), 1);
        // On a thread that Qt started, not one it had to take for its own.
        QCOMPARE(traces.threadName(), QStringLiteral("kalimbra-print"));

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
        SheetReport report(&main, frenchSettings());
        const int before = static_cast<int>(capturedJobs().size());
        QCOMPARE(printAndWait(report), QString());
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 1, 15000);
        constexpr int kDpi = 100;
        const QImage page = pdfPicture(capturedJobs().last().pdf, kDpi);
        QCOMPARE(pixelAt(page, QPointF(58, 213), kDpi), QColor(126, 93, 126));
        QVERIFY(countColour(page, findReportElement("QRChart1")->box, kDpi, qRgb(255, 255, 128)) >
                0);
    }

    void theSheetIsTheOneOfTheMomentPrintWasCalled() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        const int before = static_cast<int>(capturedJobs().size());
        report.print(sampleSheet(), {});
        // Texts taken during the print change nothing of its sheet.
        report.print(sampleSheet(PatientField::Name, QStringLiteral("AUTRE")), {});
        main.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!report.isPrinting(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 1, 15000);
        const QString pdf = capturedJobs().last().pdf;
        QCOMPARE(joined(wordsOfBox(pdfWords(pdf), findReportElement("QRLabel2")->box)),
                 QStringLiteral("BOULIMIC"));
        QVERIFY(countColour(pdfPicture(pdf, 100), findReportElement("QRChart1")->box, 100,
                            qRgb(255, 255, 128)) > 0);
    }

    void aPrintStartedWhileOneIsUnderWayProducesNoSecondSheetAndSaysSo() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        const int before = jobsTakenByTheScheduler();
        QStringList firstFailures;
        QStringList secondFailures;
        report.print({}, [&](const QString& message) { firstFailures.append(message); });
        QVERIFY(report.isPrinting());
        report.print({}, [&](const QString& message) { secondFailures.append(message); });
        QCOMPARE(secondFailures, QStringList{QStringLiteral(
                                     "Une impression est déjà en cours : la fiche n'a pas été "
                                     "imprimée")});
        QTRY_VERIFY_WITH_TIMEOUT(!report.isPrinting(), 60000);
        QCOMPARE(firstFailures, QStringList());
        QCOMPARE(secondFailures.size(), 1);
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);

        // Ready again once that print has ended.
        QCOMPARE(printAndWait(report), QString());
        QCOMPARE(jobsTakenByTheScheduler(), before + 2);
    }

    void twoPrintsWithNothingChangedGiveTheSameSheet() {
        BarSeries main;
        addSampleBars(main);
        SheetReport report(&main, frenchSettings());
        const int before = static_cast<int>(capturedJobs().size());
        QCOMPARE(printAndWait(report, sampleSheet()), QString());
        QCOMPARE(printAndWait(report, sampleSheet()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), before + 2, 15000);
        const QList<CapturedJob> jobs = capturedJobs();
        const QImage first = pdfPicture(jobs[before].pdf, 50);
        QVERIFY(!first.isNull());
        QCOMPARE(pdfPicture(jobs[before + 1].pdf, 50), first);
    }

    void aQueueThatRefusesJobsEndsInTheReasonNamingIt() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        const int before = jobsTakenByTheScheduler();
        QCOMPARE(runClient(QStringLiteral("cupsreject"), {queueName()}, nullptr), 0);
        const PrintTraceCounter traces;
        const QString message = printAndWait(report);
        QCOMPARE(runClient(QStringLiteral("cupsaccept"), {queueName()}, nullptr), 0);
        // The reason, in French whatever the regional settings, names the queue.
        QCOMPARE(message, QStringLiteral("Le serveur d'impression a refusé l'impression : "
                                         "l'imprimante «\u00a0%1\u00a0» n'accepte pas de nouvelles "
                                         "tâches")
                              .arg(queueName()));
        QCOMPARE(traces.count(), 0);
        QCOMPARE(jobsTakenByTheScheduler(), before);
        QCOMPARE(printAndWait(report), QString());
    }

    // The requests speak the language the program's texts are in, whatever
    // the locale's name: the scheduler refuses a language tag made of one with
    // a modifier, or of a name that is no locale.
    void everyLocaleCanPrint() {
        QStringList names = localesWithAModifier();
        QVERIFY2(names.contains(QStringLiteral("sr_RS@latin")), qPrintable(names.join(u' ')));
        names.append(QStringLiteral("zz_ZZ@nowhere"));
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        for (const QString& name : names) {
            const int before = jobsTakenByTheScheduler();
            const ProcessLocale locale(name.toLatin1());
            QVERIFY2(printAndWait(report).isEmpty(), qPrintable(name));
            QCOMPARE(jobsTakenByTheScheduler(), before + 1);
        }
    }

    void aSchedulerThatStallsAndResumesGetsTheJob() {
        BarSeries main;
        SheetReport report(&main, frenchSettings());
        const int before = jobsTakenByTheScheduler();
        QCOMPARE(::kill(schedulerPid(), SIGSTOP), 0);
        report.print({}, {});
        QTest::qWait(3000);
        const bool printing = report.isPrinting();
        QCOMPARE(::kill(schedulerPid(), SIGCONT), 0);
        QVERIFY(printing);
        QTRY_VERIFY_WITH_TIMEOUT(!report.isPrinting(), 60000);
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);
    }

    // Last: the scheduler does not answer for longer than a print may take.
    void aSchedulerThatNeverAnswersEndsThePrintWithinItsTimeLimit() {
        BarSeries main;
        SheetReport report(&main, frenchSettings(), {std::chrono::seconds(3)});
        QCOMPARE(::kill(schedulerPid(), SIGSTOP), 0);
        const QString message = printAndWait(report, {}, 15000);
        QCOMPARE(::kill(schedulerPid(), SIGCONT), 0);
        QCOMPARE(message, QStringLiteral("Le serveur d'impression ne répond pas"));
    }
};

}  // namespace kalimbra

// Test functions run in the order they are declared, which is what keeps the scheduler that never
// answers last.
QTEST_MAIN(kalimbra::PrintDefaultTest)
#include "print_default_test.moc"
