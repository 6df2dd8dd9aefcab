// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_print_job.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "components/benchmark_traces.h"
#include "printsheet/sheet_document.h"

namespace kalimbra {

namespace {

// From "Oui" to the job taken by the server, whatever the server does.
constexpr std::chrono::seconds kPrintTimeLimit{30};
// At exit: how long a print may go on handing over, then how long it has to
// notice that it is abandoned.
constexpr std::chrono::seconds kGraceAtExit{1};
constexpr std::chrono::seconds kAbandonAtExit{1};

PrintOutcome printSheet(const SheetContent& content, QDeadlineTimer deadline,
                        const std::atomic<bool>& cancelled) {
    const QByteArray pdf = sheetPdf(content);
    if (pdf.isEmpty()) {
        return {PrintOutcome::Result::Failed, kPrinterCannotBeOpened};
    }
    PrintOutcome outcome = submitToDefaultPrinter(pdf, kSheetDocumentName, deadline, cancelled);
    if (outcome.result == PrintOutcome::Result::HandedOver) {
        tracePrintDone();
    }
    return outcome;
}

}  // namespace

// What the worker shares with the job: it may outlive the job when the job is
// destroyed during a print that cannot be stopped at once.
struct SheetPrintJob::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    SheetPrintJob* receiver = nullptr;
    std::atomic<bool> cancelled{false};
};

SheetPrintJob::SheetPrintJob(QObject* parent) : QObject(parent) {}

SheetPrintJob::~SheetPrintJob() {
    if (!m_worker.joinable()) {
        return;
    }
    std::unique_lock lock(m_shared->mutex);
    m_shared->receiver = nullptr;
    if (!m_shared->ended.wait_for(lock, kGraceAtExit, [&] { return m_shared->done; })) {
        m_shared->cancelled = true;
        m_shared->ended.wait_for(lock, kAbandonAtExit, [&] { return m_shared->done; });
    }
    const bool done = m_shared->done;
    lock.unlock();
    if (done) {
        m_worker.join();
    } else {
        // Stuck outside any wait that can be cut short; it holds only the
        // shared state.
        m_worker.detach();
    }
}

bool SheetPrintJob::isRunning() const {
    return m_worker.joinable();
}

void SheetPrintJob::start(const SheetContent& content) {
    if (isRunning()) {
        return;
    }
    m_shared = std::make_shared<Shared>();
    m_shared->receiver = this;
    const QDeadlineTimer deadline(kPrintTimeLimit);
    m_worker = std::thread([shared = m_shared, content, deadline] {
        const PrintOutcome outcome = printSheet(content, deadline, shared->cancelled);
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->ended.notify_all();
        if (SheetPrintJob* receiver = shared->receiver) {
            QMetaObject::invokeMethod(
                receiver, [receiver, outcome] { receiver->deliver(outcome); },
                Qt::QueuedConnection);
        }
    });
}

void SheetPrintJob::deliver(const PrintOutcome& outcome) {
    m_worker.join();
    emit finished(outcome);
}

}  // namespace kalimbra
