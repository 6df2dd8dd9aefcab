// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hand-over on Linux: the sheet's PDF document submitted to the CUPS
// scheduler, the watchdog bounding every wait on it.
#include "printsheet/sheet_hand_over.h"

#include "printsheet/cups/connection_watchdog.h"
#include "printsheet/cups/print_server.h"
#include "printsheet/print_messages.h"
#include "printsheet/sheet_document.h"

namespace kalimbra {

struct SheetHandOver::Platform {
    Platform(Clock::time_point deadline, Clock::duration cancelTime)
        : watchdog(deadline), cancelTime(cancelTime) {}

    ConnectionWatchdog watchdog;
    const Clock::duration cancelTime;
};

SheetHandOver::SheetHandOver(Clock::time_point deadline, Clock::duration cancelTime)
    : m_platform(std::make_unique<Platform>(deadline, cancelTime)) {}

SheetHandOver::~SheetHandOver() = default;

PrintOutcome SheetHandOver::print(const SheetContent& content) {
    const QByteArray pdf = sheetPdf(content);
    if (pdf.isEmpty()) {
        return {PrintOutcome::Result::Failed, kPrinterCannotBeOpened, {}};
    }
    // Half the time to cancel for learning the job's number, so that the
    // other half is left for cancelling it, also at exit.
    return submitToDefaultPrinter(pdf, kSheetDocumentName, m_platform->watchdog,
                                  m_platform->cancelTime / 2);
}

void SheetHandOver::giveUp() {
    m_platform->watchdog.fire();
}

void SheetHandOver::cancel(const SubmittedJob& job, Clock::time_point deadline) {
    m_platform->watchdog.rearm(deadline);
    cancelPrintJob(job, m_platform->watchdog);
}

}  // namespace kalimbra
