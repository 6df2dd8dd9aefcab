// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: every French message a print can end with, on any
// platform; the error box appends the full stop. The print server's own
// texts are never shown: they come in whatever language its catalogue has.
// Each platform's hand-over tells which of these its facts amount to
// (cups/request_facts.h, spooler/spooler_refusal.h).
#pragma once

#include <QString>

namespace kalimbra {

inline const QString kNoPrinter = QStringLiteral("Aucune imprimante installée");
inline const QString kNoDefaultPrinter =
    QStringLiteral("Aucune imprimante par défaut sélectionnée");
inline const QString kPrinterCannotBeOpened = QStringLiteral("Imprimante sélectionnée incorrecte");
inline const QString kNoAnswer = QStringLiteral("Le serveur d'impression ne répond pas");
inline const QString kAuthenticationRequired =
    QStringLiteral("Le serveur d'impression exige une authentification");
inline const QString kPrintInProgress =
    QStringLiteral("Une impression est déjà en cours : la fiche n'a pas été imprimée");

// Why the server took no job, or dropped it.
enum class Refusal {
    BadRequest,
    Forbidden,
    UserNotAllowed,
    NotPossible,
    SendingTimedOut,
    DocumentTooLarge,
    FormatNotSupported,
    OptionsNotSupported,
    ConflictingOptions,
    ServerInternalError,
    OperationNotSupported,
    ServiceUnavailable,
    VersionNotSupported,
    PrinterFault,
    TemporaryError,
    ServerBusy,
    JobCancelled,
};
QString refusedMessage(Refusal refusal);
// The queue `queue` takes no new jobs.
QString notAcceptingJobsMessage(const QString& queue);
// The printer `printer` did not take the document.
QString documentNotTakenMessage(const QString& printer);
// A refusal with no French reason: the server's keyword for it.
QString otherRefusalMessage(const QString& keyword);

// Why the sheet's way to the printer was cut.
enum class Interruption {
    ClosedByServer,
    UnreadableAnswer,
    EncryptionFailed,
    // The answer to the document was lost, and no one can tell whether the
    // server took it.
    MayHavePrinted,
};
QString interruptedMessage(Interruption interruption);

QString serverErrorMessage(int httpStatus);
QString unreachableServerMessage(const QString& server);

QString printerPausedMessage(const QString& printer);
QString printerOfflineMessage(const QString& printer);
QString printerInErrorMessage(const QString& printer);

}  // namespace kalimbra
