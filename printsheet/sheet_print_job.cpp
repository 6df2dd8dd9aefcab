// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_print_job.h"

#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "components/benchmark_traces.h"
#include "printsheet/print_messages.h"
#include "printsheet/sheet_hand_over.h"

namespace kalimbra {

namespace {

using Clock = SheetHandOver::Clock;

PrintOutcome printSheet(const SheetContent& content, SheetHandOver& handOver) {
    PrintOutcome outcome = handOver.print(content);
    if (outcome.result == PrintOutcome::Result::HandedOver) {
        tracePrintDone();
    }
    return outcome;
}

// A function run once on a thread that Qt starts, and let go of when it returns.
class FunctionThread final : public QThread {
public:
    explicit FunctionThread(std::function<void()> function) : m_function(std::move(function)) {}

private:
    void run() override { std::exchange(m_function, {})(); }

    std::function<void()> m_function;
};

}  // namespace

// What one print's worker shares with the job: it outlives the job when the
// job is destroyed during a print that cannot be stopped at once.
//
// The worker is a thread that Qt starts. On Windows, Qt adopts any other
// thread that uses it, and a program that has adopted one can fault at exit:
// an animation timer still running when the event loop ends is stopped after
// Qt's thread data is gone, and Qt then reads its destroyed list of adopted
// threads.
struct SheetPrintJob::Print {
    explicit Print(const PrintTimeLimits& limits)
        : handOver(Clock::now() + limits.handOver, limits.cancel) {}

    SheetHandOver handOver;
    std::mutex mutex;
    std::condition_variable changed;
    SheetPrintJob* receiver = nullptr;  // null once given up, or at exit
    bool givenUp = false;
    bool submitted = false;  // the outcome is known, and sent unless given up
    bool ended = false;      // the worker is done, cancellation included
    // Waited for and deleted once ended; left to run when the job goes
    // before it ends, as the program may end meanwhile.
    std::unique_ptr<QThread> worker;
};

SheetPrintJob::SheetPrintJob(PrintTimeLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits) {
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setTimerType(Qt::PreciseTimer);
    connect(&m_timeLimit, &QTimer::timeout, this, &SheetPrintJob::giveUp);
}

SheetPrintJob::~SheetPrintJob() {
    if (m_current) {
        std::unique_lock lock(m_current->mutex);
        m_current->receiver = nullptr;
        m_current->changed.wait_for(lock, m_limits.graceAtExit,
                                    [&] { return m_current->submitted; });
        if (!m_current->submitted) {
            giveUpLocked(*m_current);
        }
        lock.unlock();
        m_windingDown.push_back(std::move(m_current));
    }
    const Clock::time_point windDownEnd = Clock::now() + m_limits.cancel;
    for (const std::shared_ptr<Print>& print : m_windingDown) {
        {
            std::unique_lock lock(print->mutex);
            print->receiver = nullptr;
            print->changed.wait_until(lock, windDownEnd, [&] { return print->ended; });
        }
        if (!deleteWorkerIfEnded(*print)) {
            static_cast<void>(print->worker.release());
        }
    }
}

bool SheetPrintJob::isRunning() const {
    return m_current != nullptr;
}

void SheetPrintJob::start(const SheetContent& content) {
    if (isRunning()) {
        return;
    }
    m_current = std::make_shared<Print>(m_limits);
    m_current->receiver = this;
    m_current->worker = std::make_unique<FunctionThread>(
        [print = m_current, content, cancelLimit = m_limits.cancel] {
            run(print, content, cancelLimit);
        });
    m_current->worker->setObjectName(QStringLiteral("kalimbra-print"));
    m_current->worker->start();
    m_timeLimit.start(m_limits.handOver);
}

// On the worker's thread.
void SheetPrintJob::run(const std::shared_ptr<Print>& print, const SheetContent& content,
                        std::chrono::milliseconds cancelLimit) {
    const PrintOutcome outcome = printSheet(content, print->handOver);
    bool cancel = false;
    {
        const std::lock_guard lock(print->mutex);
        print->submitted = true;
        cancel = outcome.job.id > 0 &&
                 (print->givenUp || outcome.result != PrintOutcome::Result::HandedOver);
        if (SheetPrintJob* receiver = print->receiver) {
            QMetaObject::invokeMethod(
                receiver, [receiver, print, outcome] { receiver->deliver(*print, outcome); },
                Qt::QueuedConnection);
        }
    }
    print->changed.notify_all();
    if (cancel) {
        print->handOver.cancel(outcome.job, Clock::now() + cancelLimit);
    }
    {
        const std::lock_guard lock(print->mutex);
        print->ended = true;
    }
    print->changed.notify_all();
}

void SheetPrintJob::deliver(const Print& print, const PrintOutcome& outcome) {
    if (&print != m_current.get()) {
        return;  // given up: the user has been told already
    }
    m_timeLimit.stop();
    keepUntilEnded(std::move(m_current));
    emit finished(outcome);
}

void SheetPrintJob::giveUp() {
    {
        const std::lock_guard lock(m_current->mutex);
        if (m_current->submitted) {
            return;  // its outcome is on its way
        }
        giveUpLocked(*m_current);
    }
    keepUntilEnded(std::move(m_current));
    emit finished({PrintOutcome::Result::Failed, kNoAnswer, {}});
}

// With the print's mutex held, so that the worker, which arms the hand-over
// again to cancel its job, only does so once it has been given up.
void SheetPrintJob::giveUpLocked(Print& print) {
    print.givenUp = true;
    print.receiver = nullptr;
    print.handOver.giveUp();
}

// Waits for the print's worker once it has ended, so that no thread of a
// print outlives the job, application teardown included, unless the print
// server still holds it up.
bool SheetPrintJob::deleteWorkerIfEnded(Print& print) {
    {
        const std::lock_guard lock(print.mutex);
        if (!print.ended) {
            return false;
        }
    }
    print.worker->wait();
    print.worker.reset();
    return true;
}

void SheetPrintJob::keepUntilEnded(std::shared_ptr<Print> print) {
    std::erase_if(m_windingDown,
                  [](const std::shared_ptr<Print>& old) { return deleteWorkerIfEnded(*old); });
    m_windingDown.push_back(std::move(print));
}

}  // namespace kalimbra
