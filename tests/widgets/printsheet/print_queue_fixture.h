// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The print tests run inside a private print queue that `python3 -m
// harness.print_queue --variant ...` (tests/harness/print_queue) starts
// around them: CUPS_SERVER names its scheduler, KALIMBRA_CAPTURE_DIR the
// folder where its capture backend keeps each job, KALIMBRA_PRINT_QUEUE its
// raw queue.
#pragma once

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

#include "printsheet/sheet_report.h"

namespace kalimbra::testing {

struct CapturedJob {
    QString pdf;
    QString title;
    QString copies;
};

inline QString captureFolder() {
    return qEnvironmentVariable("KALIMBRA_CAPTURE_DIR");
}

inline QString queueName() {
    return qEnvironmentVariable("KALIMBRA_PRINT_QUEUE");
}

inline QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The jobs the backend has written out, oldest first.
inline QList<CapturedJob> capturedJobs() {
    QDir folder(captureFolder());
    QStringList pdfs = folder.entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    std::sort(pdfs.begin(), pdfs.end(), [](const QString& a, const QString& b) {
        return a.mid(4).chopped(4).toInt() < b.mid(4).chopped(4).toInt();
    });
    QList<CapturedJob> jobs;
    for (const QString& pdf : pdfs) {
        const QString stem = folder.filePath(pdf.chopped(4));
        jobs.append({folder.filePath(pdf), readFile(stem + QStringLiteral(".title")),
                     readFile(stem + QStringLiteral(".options")).section(QLatin1Char('\n'), 0, 0)});
    }
    return jobs;
}

inline int runClient(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (output != nullptr) {
        *output = QString::fromUtf8(process.readAllStandardOutput());
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Every job the scheduler has taken, finished or not: a job exists as soon as
// the print call has handed it over.
inline int jobsTakenByTheScheduler() {
    QString out;
    runClient(QStringLiteral("lpstat"),
              {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &out);
    return static_cast<int>(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// Prints `sheet` and waits until that print has ended; the message of a
// failed print, empty when it succeeded.
inline QString printAndWait(SheetReport& report, const PatientSheet& sheet = {},
                            int timeoutMs = 60000) {
    const auto failure = std::make_shared<QString>();
    report.print(sheet, [failure](const QString& message) { *failure = message; });
    if (!QTest::qWaitFor([&] { return !report.isPrinting(); }, timeoutMs)) {
        return QStringLiteral("(still printing)");
    }
    return *failure;
}

// Counts the lines of the logging category "kalimbra.print", turned on, and
// names the thread that wrote them.
class PrintTraceCounter {
public:
    PrintTraceCounter() {
        QLoggingCategory::setFilterRules(QStringLiteral("kalimbra.print.info=true"));
        s_count = 0;
        s_previous = qInstallMessageHandler(&PrintTraceCounter::handle);
    }
    ~PrintTraceCounter() { qInstallMessageHandler(s_previous); }
    PrintTraceCounter(const PrintTraceCounter&) = delete;
    PrintTraceCounter& operator=(const PrintTraceCounter&) = delete;

    int count() const { return s_count; }
    QString threadName() const {
        const std::lock_guard lock(s_mutex);
        return s_thread;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr && qstrcmp(context.category, "kalimbra.print") == 0) {
            ++s_count;
            const std::lock_guard lock(s_mutex);
            s_thread = QThread::currentThread()->objectName();
        } else if (s_previous != nullptr) {
            s_previous(type, context, text);
        }
    }

    // Written from the print's worker thread.
    static inline std::atomic<int> s_count = 0;
    static inline std::mutex s_mutex;
    static inline QString s_thread;
    static inline QtMessageHandler s_previous = nullptr;
};

}  // namespace kalimbra::testing
