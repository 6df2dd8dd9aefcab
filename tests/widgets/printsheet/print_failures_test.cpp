// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "components/design/design_font.h"
#include "print_queue_fixture.h"
#include "printsheet/sheet_report.h"
#include "sheet_fixture.h"

namespace kalimbra {

using namespace kalimbra::testing;

namespace {

// Short, so that each server that never answers costs seconds.
constexpr PrintTimeLimits kLimits{std::chrono::milliseconds(2000), std::chrono::milliseconds(1000),
                                  std::chrono::milliseconds(500)};
// Long enough for the three answers of a server that pauses 2 s in each.
constexpr PrintTimeLimits kLateServerLimits{std::chrono::milliseconds(15000),
                                            std::chrono::milliseconds(1000),
                                            std::chrono::milliseconds(500)};
// What the end of a print may take beyond its limit: delivering the outcome.
constexpr int kMarginMs = 1500;

const QString kNoAnswer = QStringLiteral("Le serveur d'impression ne répond pas");
const QString kClosed = QStringLiteral(
    "L'envoi à l'imprimante a été interrompu : la connexion a été fermée par le serveur");
const QString kUnreadable =
    QStringLiteral("L'envoi à l'imprimante a été interrompu : réponse incompréhensible du serveur");
const QString kMayHavePrinted = QStringLiteral(
    "L'envoi à l'imprimante a été interrompu : l'impression a peut-être abouti, "
    "vérifiez l'imprimante avant de relancer");
const QString kAuthentication =
    QStringLiteral("Le serveur d'impression exige une authentification");
const QString kHttpError =
    QStringLiteral("Le serveur d'impression a répondu par une erreur : HTTP %1");

// The fake servers that python3 -m harness.print_queue --fake-servers started.
QString fakeServer(const QString& kind) {
    // The variable holds kind=address pairs parted by spaces: with a=x b=y, asking for b gives y.
    // The address is all that follows the first equals sign, so it may contain others.
    for (const QString& pair : qEnvironmentVariable("KALIMBRA_FAKE_PRINT_SERVERS").split(u' ')) {
        if (pair.section(u'=', 0, 0) == kind) {
            return pair.section(u'=', 1);
        }
    }
    // Empty for a kind that was not started; initTestCase tests this with silent.
    return {};
}

// An environment variable set for the life of this object.
class EnvironmentSwitch {
public:
    // The old value is read in the initialisers, before qputenv overwrites it. Only the pointer to
    // the name is kept, so the name must outlive this object.
    EnvironmentSwitch(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentSwitch() {
        // qgetenv gives an empty value both for an unset and for an empty variable; m_had tells
        // which to restore.
        if (m_had) {
            qputenv(m_name, m_previous);
        } else {
            qunsetenv(m_name);
        }
    }
    EnvironmentSwitch(const EnvironmentSwitch&) = delete;
    EnvironmentSwitch& operator=(const EnvironmentSwitch&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

// How long the event loop went without running, at worst, while it waited.
class EventLoopWatch {
public:
    EventLoopWatch() {
        m_clock.start();
        m_ticks.setInterval(10);
        // Each tick reads the time since the one before and keeps the longest. Ticks come only
        // from a running event loop: one blocked for 300 ms shows as a gap of about 300, not 10.
        QObject::connect(&m_ticks, &QTimer::timeout,
                         [this] { m_longestGap = qMax(m_longestGap, m_clock.restart()); });
        m_ticks.start();
    }
    qint64 longestGapMs() const { return m_longestGap; }

private:
    QElapsedTimer m_clock;
    QTimer m_ticks;
    qint64 m_longestGap = 0;
};

// The jobs the scheduler still means to print.
int jobsNotCompleted() {
    // Without -W all, lpstat -o leaves out finished and cancelled jobs; it writes one line for
    // each job.
    QString out;
    runClient(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &out);
    return static_cast<int>(out.split(u'\n', Qt::SkipEmptyParts).size());
}

}  // namespace

// print() against print servers that misbehave, beside a private scheduler
// whose default queue takes what gets through.
class PrintFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kalimbra::installFontSubstitutions();
        QVERIFY2(!fakeServer(QStringLiteral("silent")).isEmpty(),
                 "run under python3 -m harness.print_queue --variant default --fake-servers");
    }

    void eachMisbehaviourEndsInItsMessageWithinTheTimeLimit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const std::pair<const char*, QString> cases[] = {
            {"silent", kNoAnswer},
            {"trickles", kNoAnswer},
            {"wants-encryption", kNoAnswer},
            // The client library connects again, for 30 s, out of the watchdog's reach.
            {"stops-accepting", kNoAnswer},
            {"closes", kClosed},
            {"resets", kClosed},
            {"garbage", kUnreadable},
            {"broken-ipp", kUnreadable},
            {"asks-password", kAuthentication},
            {"http-403", kHttpError.arg(403)},
            {"http-404", kHttpError.arg(404)},
            {"http-500", kHttpError.arg(500)},
        };
        // Each row runs the test below once, under the name of its server's kind.
        for (const auto& [kind, message] : cases) {
            QTest::newRow(kind) << QString::fromLatin1(kind) << message;
        }
    }

    void eachMisbehaviourEndsInItsMessageWithinTheTimeLimit() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        BarSeries main;
        SheetReport report(&main, frenchSettings(), kLimits);
        const int before = jobsTakenByTheScheduler();
        {
            const EnvironmentSwitch server("CUPS_SERVER", fakeServer(kind).toUtf8());
            const EventLoopWatch loop;
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(printAndWait(report, {}, 15000), message);
            QVERIFY2(clock.elapsed() < kLimits.handOver.count() + kMarginMs,
                     qPrintable(QString::number(clock.elapsed())));
            QVERIFY2(loop.longestGapMs() < 500, qPrintable(QString::number(loop.longestGapMs())));
        }
        // The next print reaches the real scheduler.
        QCOMPARE(printAndWait(report), QString());
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);
    }

    // Proxies in front of the scheduler that answer late, pause inside their
    // answers, or lose the answer to a document they passed on: the one job
    // is handed over and told as such, and prints once.
    void aServerThatAnswersLateOrLosesTheAnswerToTheDocumentGetsTheJob_data() {
        QTest::addColumn<QString>("proxy");
        for (const char* proxy : {"waits-before-answers", "pauses-inside-answers",
                                  "pauses-long-inside-answers", "closes-after-document"}) {
            QTest::newRow(proxy) << QString::fromLatin1(proxy);
        }
    }

    void aServerThatAnswersLateOrLosesTheAnswerToTheDocumentGetsTheJob() {
        QFETCH(QString, proxy);
        BarSeries main;
        SheetReport report(&main, frenchSettings(), kLateServerLimits);
        const int created = jobsTakenByTheScheduler();
        const qsizetype captured = capturedJobs().size();
        const PrintTraceCounter traces;
        {
            const EnvironmentSwitch server("CUPS_SERVER", fakeServer(proxy).toUtf8());
            QCOMPARE(printAndWait(report, {}, 30000), QString());
        }
        QCOMPARE(traces.count(), 1);
        QCOMPARE(jobsTakenByTheScheduler(), created + 1);
        QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), captured + 1, 15000);
    }

    // Proxies in front of the scheduler pass the job's creation on, then lose
    // the answer to its document: they hold the document and never answer,
    // pass on half of it, or pass it on and go away. A job that cannot print
    // is cancelled and the print fails; one that the scheduler may print, as
    // no one can ask it, fails with a message that says so.
    void aLostAnswerToTheDocumentIsToldForWhatItIs_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("waitsOutTheLimit");
        QTest::newRow("never answered")
            << QStringLiteral("swallows-document") << kNoAnswer << false << true;
        QTest::newRow("cut on its way")
            << QStringLiteral("cuts-document") << kClosed << false << false;
        QTest::newRow("server gone")
            << QStringLiteral("vanishes-after-document") << kMayHavePrinted << true << false;
    }

    void aLostAnswerToTheDocumentIsToldForWhatItIs() {
        QFETCH(QString, proxy);
        QFETCH(QString, message);
        QFETCH(bool, printed);
        QFETCH(bool, waitsOutTheLimit);
        BarSeries main;
        // A print that ends before its limit is given time enough on a busy
        // machine for the scheduler to be asked about its job.
        SheetReport report(&main, frenchSettings(), waitsOutTheLimit ? kLimits : kLateServerLimits);
        const int created = jobsTakenByTheScheduler();
        const qsizetype captured = capturedJobs().size();
        const PrintTraceCounter traces;
        {
            const EnvironmentSwitch server("CUPS_SERVER", fakeServer(proxy).toUtf8());
            QCOMPARE(printAndWait(report, {}, 15000), message);
        }
        QCOMPARE(traces.count(), 0);
        QCOMPARE(jobsTakenByTheScheduler(), created + 1);
        QTRY_COMPARE_WITH_TIMEOUT(jobsNotCompleted(), 0, 10000);
        if (printed) {
            QTRY_COMPARE_WITH_TIMEOUT(capturedJobs().size(), captured + 1, 10000);
        } else {
            QTest::qWait(500);
            QCOMPARE(capturedJobs().size(), captured);
        }
    }

    void aDefaultOfTheUsersOwnThatTheServerDoesNotKnowIsAnIncorrectPrinter_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("lpoptions");
        // An empty variable means that the choice comes from the lpoptions file alone; the other
        // two rows leave that file empty.
        QTest::newRow("PRINTER") << QByteArray("PRINTER") << QByteArray("gone") << QByteArray();
        QTest::newRow("LPDEST") << QByteArray("LPDEST") << QByteArray("gone") << QByteArray();
        QTest::newRow("lpoptions") << QByteArray() << QByteArray()
                                   << QByteArray("# chosen with lpoptions -d\nDefault gone/a4\n");
    }

    void aDefaultOfTheUsersOwnThatTheServerDoesNotKnowIsAnIncorrectPrinter() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, lpoptions);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
        QFile file(home.filePath(QStringLiteral(".cups/lpoptions")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lpoptions);
        file.close();
        const EnvironmentSwitch homeSwitch("HOME", home.path().toUtf8());
        const std::unique_ptr<EnvironmentSwitch> chosen =
            variable.isEmpty() ? nullptr
                               : std::make_unique<EnvironmentSwitch>(variable.constData(), value);
        BarSeries main;
        SheetReport report(&main, frenchSettings(), kLimits);
        const int before = jobsTakenByTheScheduler();
        QCOMPARE(printAndWait(report), QStringLiteral("Imprimante sélectionnée incorrecte"));
        QCOMPARE(jobsTakenByTheScheduler(), before);
    }

    // As lp reads it: PRINTER=lp means no choice of the user's.
    void printerLpLeavesTheServersDefault() {
        const EnvironmentSwitch printer("PRINTER", "lp");
        BarSeries main;
        SheetReport report(&main, frenchSettings(), kLimits);
        const int before = jobsTakenByTheScheduler();
        QCOMPARE(printAndWait(report), QString());
        QCOMPARE(jobsTakenByTheScheduler(), before + 1);
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::PrintFailuresTest)
#include "print_failures_test.moc"
