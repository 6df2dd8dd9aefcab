// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/spooler/spooler_refusal.h"

#include <windows.h>
#include <winspool.h>

#include "printsheet/print_messages.h"

namespace kalimbra {

namespace {

// PRINTER_STATUS_SERVER_OFFLINE, which MinGW's winspool.h lacks.
constexpr quint32 kServerOffline = 0x02000000;
constexpr quint32 kOfflineStatus = PRINTER_STATUS_OFFLINE | kServerOffline;
constexpr quint32 kCancelledJob = JOB_STATUS_DELETING | JOB_STATUS_DELETED;

}  // namespace

// The first match gives the message, so the order ranks the causes: a printer both paused and in
// error is reported as in error. No state at all reads like a printer being deleted.
QString printerRefusal(const std::optional<SpooledPrinter>& state, const QString& printer) {
    if (!state || (state->status & PRINTER_STATUS_PENDING_DELETION) != 0) {
        return kPrinterCannotBeOpened;
    }
    // "Use the printer offline", which the user sets, holds every job too.
    if ((state->status & kOfflineStatus) != 0 ||
        (state->attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0) {
        return printerOfflineMessage(printer);
    }
    if ((state->status & PRINTER_STATUS_ERROR) != 0) {
        return printerInErrorMessage(printer);
    }
    if ((state->status & PRINTER_STATUS_PAUSED) != 0) {
        return printerPausedMessage(printer);
    }
    return {};
}

// The state is read again after the failure, so a printer that went offline meanwhile is named as
// the cause; the general message is left for a printer that shows nothing wrong.
QString documentRefusal(const std::optional<SpooledPrinter>& state, const QString& printer) {
    if (const QString refusal = printerRefusal(state, printer); !refusal.isEmpty()) {
        return refusal;
    }
    return documentNotTakenMessage(printer);
}

// The bits can be set together, and cancellation is tested first: a job being deleted that also
// has its error bit set is reported as cancelled.
QString jobRefusal(quint32 status, const QString& printer) {
    if ((status & kCancelledJob) != 0) {
        return refusedMessage(Refusal::JobCancelled);
    }
    if ((status & JOB_STATUS_BLOCKED_DEVQ) != 0) {
        return refusedMessage(Refusal::NotPossible);
    }
    if ((status & JOB_STATUS_ERROR) != 0) {
        return refusedMessage(Refusal::PrinterFault);
    }
    if ((status & JOB_STATUS_OFFLINE) != 0) {
        return printerOfflineMessage(printer);
    }
    // Other bits, such as paused, printing or out of paper, give an empty string, which
    // spoolSheet's outcome takes as handed over.
    return {};
}

}  // namespace kalimbra
