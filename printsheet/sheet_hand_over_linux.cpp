// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hand-over on Linux: the sheet's PDF document submitted to the CUPS
// scheduler, the watchdog bounding every wait on it.
#include "printsheet/sheet_hand_over.h"

#include "printsheet/connection_watchdog.h"
#include "printsheet/print_messages.h"
#include "printsheet/print_server.h"
#include "printsheet/sheet_document.h"

namespace kalimbra {

struct SheetHandOver::Platform {
    explicit Platform(Clock::time_point deadline) : watchdog(deadline) {}

    ConnectionWatchdog watchdog;
};

SheetHandOver::SheetHandOver(Clock::time_point deadline)
    : m_platform(std::make_unique<Platform>(deadline)) {}

SheetHandOver::~SheetHandOver() = default;

PrintOutcome SheetHandOver::print(const SheetContent& content) {
    const QByteArray pdf = sheetPdf(content);
    if (pdf.isEmpty()) {
        return {PrintOutcome::Result::Failed, kPrinterCannotBeOpened, {}};
    }
    return submitToDefaultPrinter(pdf, kSheetDocumentName, m_platform->watchdog);
}

void SheetHandOver::giveUp() {
    m_platform->watchdog.fire();
}

void SheetHandOver::cancel(const SubmittedJob& job, Clock::time_point deadline) {
    m_platform->watchdog.rearm(deadline);
    cancelPrintJob(job, m_platform->watchdog);
}

}  // namespace kalimbra
