// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/spooler_failure.h"

#include <windows.h>
#include <winspool.h>

#include "printsheet/print_messages.h"

namespace kalimbra {

namespace {

// %1 takes the printer's name; the no-break spaces keep the guillemets on the same line as the
// name.
const QString kPaused = QStringLiteral("L'imprimante «\u00a0%1\u00a0» est en pause");
const QString kOffline = QStringLiteral("L'imprimante «\u00a0%1\u00a0» est hors connexion");
const QString kInError = QStringLiteral("L'imprimante «\u00a0%1\u00a0» signale une erreur");
// Starts in lower case because it is set inside kRefused as its reason, where the three texts
// above stand alone.
const QString kNotTaken = QStringLiteral("l'imprimante «\u00a0%1\u00a0» n'a pas accepté la tâche");

// PRINTER_STATUS_SERVER_OFFLINE, which MinGW's winspool.h lacks.
constexpr quint32 kServerOffline = 0x02000000;
// Either bit, the printer's own or its server's, is enough to count as offline.
constexpr quint32 kOfflineStatus = PRINTER_STATUS_OFFLINE | kServerOffline;
constexpr quint32 kCancelledJob = JOB_STATUS_DELETING | JOB_STATUS_DELETED;

QString refused(const char* reason) {
    return kRefused.arg(QString::fromUtf8(reason));
}

}  // namespace

QString printerRefusal(const std::optional<SpooledPrinter>& state, const QString& printer) {
    // Tested before anything reads through state, which may hold nothing; the later tests rely on
    // this return.
    if (!state || (state->status & PRINTER_STATUS_PENDING_DELETION) != 0) {
        return kPrinterCannotBeOpened;
    }
    // "Use the printer offline", which the user sets, holds every job too.
    if ((state->status & kOfflineStatus) != 0 ||
        (state->attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0) {
        return kOffline.arg(printer);
    }
    if ((state->status & PRINTER_STATUS_ERROR) != 0) {
        return kInError.arg(printer);
    }
    if ((state->status & PRINTER_STATUS_PAUSED) != 0) {
        return kPaused.arg(printer);
    }
    // An empty string means no objection; a status with only other bits set, such as busy or out
    // of paper, ends here.
    return {};
}

QString documentRefusal(const std::optional<SpooledPrinter>& state, const QString& printer) {
    if (const QString refusal = printerRefusal(state, printer); !refusal.isEmpty()) {
        return refusal;
    }
    // The inner arg() puts the name into the reason, then the outer one puts the finished reason
    // into kRefused. Text already inserted is not searched again by the outer call, so a printer
    // name containing a percent sign and a digit stays as it is.
    return kRefused.arg(kNotTaken.arg(printer));
}

// Takes the job's status bits, not the printer's: the two sets number their states separately, so
// a value from one must not be tested with the other's constants.
QString jobRefusal(quint32 status, const QString& printer) {
    if ((status & kCancelledJob) != 0) {
        return refused(kJobCancelledReason);
    }
    if ((status & JOB_STATUS_BLOCKED_DEVQ) != 0) {
        return refused(kNotPossibleReason);
    }
    if ((status & JOB_STATUS_ERROR) != 0) {
        return refused(kPrinterFaultReason);
    }
    // Tested last, so an offline job that is also blocked or in error gets the more specific
    // reason.
    if ((status & JOB_STATUS_OFFLINE) != 0) {
        return kOffline.arg(printer);
    }
    return {};
}

}  // namespace kalimbra
