// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the print of one sheet, off the interface thread.
//
// This header: hands the sheet to the default printer on a worker thread
// (sheet_hand_over.h), then reports the outcome on the thread that started
// it. The interface thread keeps the time limit itself:
// when it passes, the print is given up and reported as unanswered whatever
// the worker is doing, a new print may start, and the worker's late answer
// is ignored. A job that the server created for a print that failed or was
// given up is cancelled, so that nothing prints later by surprise.
// Destroying the job while a print is under way lets it finish handing over
// for a moment, then gives it up and gives it a moment to cancel its job.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "printsheet/print_outcome.h"
#include "printsheet/sheet_painter.h"

namespace kalimbra {

struct PrintTimeLimits {
    // From "Oui" to the job taken by the server, whatever the server does.
    std::chrono::milliseconds handOver{30000};
    // For cancelling the job of a print that failed or was given up.
    std::chrono::milliseconds cancel{2000};
    // At exit: how long a print may go on handing over before it is given up.
    std::chrono::milliseconds graceAtExit{1000};
};

class SheetPrintJob : public QObject {
    Q_OBJECT

public:
    explicit SheetPrintJob(PrintTimeLimits limits = {}, QObject* parent = nullptr);
    ~SheetPrintJob() override;

    // From start() until finished() is emitted.
    bool isRunning() const;
    // Ignored while a print is under way.
    void start(const SheetContent& content);

signals:
    void finished(const kalimbra::PrintOutcome& outcome);

private:
    struct Print;

    static void run(const std::shared_ptr<Print>& print, const SheetContent& content,
                    std::chrono::milliseconds cancelLimit);
    void deliver(const Print& print, const PrintOutcome& outcome);
    void giveUp();
    static void giveUpLocked(Print& print);
    void keepUntilEnded(std::shared_ptr<Print> print);
    static bool deleteWorkerIfEnded(Print& print);

    PrintTimeLimits m_limits;
    QTimer m_timeLimit;
    std::shared_ptr<Print> m_current;
    // Given-up or reported prints whose worker may still be cancelling a job.
    std::vector<std::shared_ptr<Print>> m_windingDown;
};

}  // namespace kalimbra
