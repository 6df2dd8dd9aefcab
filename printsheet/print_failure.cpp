// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/print_failure.h"

#include <cerrno>

namespace kalimbra {

namespace {

// The %1 of this sentence takes one of the lower-case reasons below, which is why those have
// neither a capital nor a full stop.
const QString kInterrupted = QStringLiteral("L'envoi à l'imprimante a été interrompu : %1");
const QString kServerFault =
    QStringLiteral("Le serveur d'impression a répondu par une erreur : HTTP %1");
const QString kAuthenticationRequired =
    QStringLiteral("Le serveur d'impression exige une authentification");
const QString kUnreachable =
    QStringLiteral("Le serveur d'impression «\u00a0%1\u00a0» est injoignable");
const QString kNotAccepting =
    QStringLiteral("l'imprimante «\u00a0%1\u00a0» n'accepte pas de nouvelles tâches");
const QString kOtherIppError = QStringLiteral("erreur «\u00a0%1\u00a0»");

const QString kClosedByServer = QStringLiteral("la connexion a été fermée par le serveur");
const QString kUnreadableAnswer = QStringLiteral("réponse incompréhensible du serveur");
const QString kEncryptionFailed = QStringLiteral("la connexion chiffrée n'a pas pu être établie");
const QString kMayHavePrinted =
    QStringLiteral("l'impression a peut-être abouti, vérifiez l'imprimante avant de relancer");

// `text` is UTF-8 and has to be converted with fromUtf8(), as its accents would be lost in a
// Latin-1 reading.
struct IppReason {
    ipp_status_t status;
    const char* text;
};

// Searched by status, so the order of the entries is free. Statuses that ippAnswerMessage() turns
// into messages of their own are absent, and so is the not-accepting-jobs status, whose reason
// needs the queue's name.
constexpr IppReason kIppReasons[] = {
    {IPP_STATUS_ERROR_BAD_REQUEST, "requête incorrecte"},
    {IPP_STATUS_ERROR_FORBIDDEN, "accès interdit"},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, "cet utilisateur n'a pas le droit d'imprimer"},
    {IPP_STATUS_ERROR_NOT_POSSIBLE, kNotPossibleReason},
    {IPP_STATUS_ERROR_TIMEOUT, "délai d'envoi dépassé"},
    {IPP_STATUS_ERROR_REQUEST_ENTITY, "document trop volumineux"},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "format de document non pris en charge"},
    {IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES, "options d'impression non prises en charge"},
    {IPP_STATUS_ERROR_CONFLICTING, "options d'impression incompatibles"},
    {IPP_STATUS_ERROR_INTERNAL, "erreur interne du serveur"},
    {IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED, "opération non prise en charge"},
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "service indisponible"},
    {IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED, "version du protocole non prise en charge"},
    {IPP_STATUS_ERROR_DEVICE, kPrinterFaultReason},
    {IPP_STATUS_ERROR_TEMPORARY, "erreur temporaire"},
    {IPP_STATUS_ERROR_BUSY, "serveur occupé"},
    {IPP_STATUS_ERROR_JOB_CANCELED, kJobCancelledReason},
};

// Tries the reason that names the queue, then the table, and falls back on the IPP keyword, so
// that an unlisted status still gives the user something to quote.
QString ippRefusal(const RequestFailure& failure, const QString& queue) {
    if (failure.ippStatus == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        return kRefused.arg(kNotAccepting.arg(queue));
    }
    for (const IppReason& reason : kIppReasons) {
        if (reason.status == failure.ippStatus) {
            return kRefused.arg(QString::fromUtf8(reason.text));
        }
    }
    return kRefused.arg(kOtherIppError.arg(failure.ippKeyword));
}

// Picks out the answers that call for something other than a refusal: a missing printer, a login,
// or an encryption fault. The remaining statuses go to ippRefusal(), so a new special case belongs
// here, before the default.
QString ippAnswerMessage(const RequestFailure& failure, const QString& queue) {
    switch (failure.ippStatus) {
        case IPP_STATUS_ERROR_NOT_FOUND:
        case IPP_STATUS_ERROR_GONE:
            return kPrinterCannotBeOpened;
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
            return kAuthenticationRequired;
        case IPP_STATUS_ERROR_CUPS_PKI:
        case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
            return kInterrupted.arg(kEncryptionFailed);
        default:
            return ippRefusal(failure, queue);
    }
}

// `socketError` is an errno value. Zero or an unlisted error falls to the default and reads as a
// connection closed by the server.
QString brokenConnectionMessage(int socketError) {
    switch (socketError) {
        case ETIMEDOUT:
            return kNoAnswer;
        case EINVAL:
            // What the client library reports for an answer it cannot parse.
            return kInterrupted.arg(kUnreadableAnswer);
        default:
            return kInterrupted.arg(kClosedByServer);
    }
}

}  // namespace

// An HTTP status of 300 or more is a definite reply, so the outcome is known and this is false.
// Below that, a broken connection (HTTP_STATUS_ERROR, which is negative), no status at all, or a
// 200 without an IPP response leaves the outcome open. A default RequestFailure therefore counts
// as lost.
bool answerLost(const RequestFailure& failure) {
    return !failure.noAnswerInTime && !failure.answered &&
           failure.httpStatus < HTTP_STATUS_MULTIPLE_CHOICES;
}

// The facts are tested from the most telling to the least: a passed time limit wins over whatever
// else was recorded, an IPP status over the HTTP one, and the socket error comes last. `queue`
// matters only for an IPP answer.
QString failureMessage(const RequestFailure& failure, const QString& queue) {
    if (failure.noAnswerInTime) {
        return kNoAnswer;
    }
    if (failure.answered) {
        return ippAnswerMessage(failure, queue);
    }
    // These statuses need their own wording, so they are picked out before the range test below.
    // That test would otherwise report a 401 as a bare server error with its number.
    switch (failure.httpStatus) {
        case HTTP_STATUS_UNAUTHORIZED:
        case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
            return kAuthenticationRequired;
        case HTTP_STATUS_UPGRADE_REQUIRED:
        case HTTP_STATUS_CUPS_PKI_ERROR:
            return kInterrupted.arg(kEncryptionFailed);
        case HTTP_STATUS_OK:
            // The server said yes, then sent no IPP answer.
            return kInterrupted.arg(kUnreadableAnswer);
        default:
            break;
    }
    // For example, a 503 ends as "HTTP 503", while a 100 or a broken connection goes on to the
    // socket error.
    if (failure.httpStatus >= HTTP_STATUS_MULTIPLE_CHOICES) {
        return kServerFault.arg(static_cast<int>(failure.httpStatus));
    }
    return brokenConnectionMessage(failure.socketError);
}

QString unreachableServerMessage(const QString& server) {
    // No scheduler on this machine: as far as the user can tell, no printer.
    if (server.startsWith(u'/') || server == QLatin1String("localhost")) {
        return kNoPrinter;
    }
    return kUnreachable.arg(server);
}

QString unreadableAnswerMessage() {
    return kInterrupted.arg(kUnreadableAnswer);
}

QString uncertainOutcomeMessage() {
    return kInterrupted.arg(kMayHavePrinted);
}

}  // namespace kalimbra
