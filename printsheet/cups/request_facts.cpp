// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/request_facts.h"

#include <cerrno>

namespace kalimbra {

namespace {

// Turns the facts of a failed request into one message for the user, going from the most telling
// fact to the least: time run out, then the IPP status, then the HTTP status, then the socket
// error. Each stage is reached only when those before it had nothing to say. IPP statuses pass
// through a switch for those that share a message, then a table, then a general message with the
// status keyword. A separate test tells whether the request may have been carried out though no
// answer came, which decides if the job's state is worth asking for.
struct IppRefusal {
    ipp_status_t status;
    Refusal refusal;
};

// Statuses not listed fall through to a message with their keyword, so a missing row loses only
// the specific wording. Those handled before the search need no row.
constexpr IppRefusal kIppRefusals[] = {
    {IPP_STATUS_ERROR_BAD_REQUEST, Refusal::BadRequest},
    {IPP_STATUS_ERROR_FORBIDDEN, Refusal::Forbidden},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, Refusal::UserNotAllowed},
    {IPP_STATUS_ERROR_NOT_POSSIBLE, Refusal::NotPossible},
    {IPP_STATUS_ERROR_TIMEOUT, Refusal::SendingTimedOut},
    {IPP_STATUS_ERROR_REQUEST_ENTITY, Refusal::DocumentTooLarge},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, Refusal::FormatNotSupported},
    {IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES, Refusal::OptionsNotSupported},
    {IPP_STATUS_ERROR_CONFLICTING, Refusal::ConflictingOptions},
    {IPP_STATUS_ERROR_INTERNAL, Refusal::ServerInternalError},
    {IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED, Refusal::OperationNotSupported},
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, Refusal::ServiceUnavailable},
    {IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED, Refusal::VersionNotSupported},
    {IPP_STATUS_ERROR_DEVICE, Refusal::PrinterFault},
    {IPP_STATUS_ERROR_TEMPORARY, Refusal::TemporaryError},
    {IPP_STATUS_ERROR_BUSY, Refusal::ServerBusy},
    {IPP_STATUS_ERROR_JOB_CANCELED, Refusal::JobCancelled},
};

QString ippRefusal(const RequestFacts& facts, const QString& queue) {
    // Kept out of the table because its message needs the queue's name, which a fixed row cannot
    // hold.
    if (facts.ippStatus == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        return notAcceptingJobsMessage(queue);
    }
    for (const IppRefusal& known : kIppRefusals) {
        if (known.status == facts.ippStatus) {
            return refusedMessage(known.refusal);
        }
    }
    return otherRefusalMessage(facts.ippKeyword);
}

QString ippAnswerMessage(const RequestFacts& facts, const QString& queue) {
    switch (facts.ippStatus) {
        case IPP_STATUS_ERROR_NOT_FOUND:
        case IPP_STATUS_ERROR_GONE:
            return kPrinterCannotBeOpened;
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        // The statuses with CUPS in their names are set by the client library itself, so they can
        // appear though the server sent no such answer.
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
            return kAuthenticationRequired;
        case IPP_STATUS_ERROR_CUPS_PKI:
        case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
            return interruptedMessage(Interruption::EncryptionFailed);
        default:
            return ippRefusal(facts, queue);
    }
}

QString brokenConnectionMessage(int socketError) {
    switch (socketError) {
        case ETIMEDOUT:
            return kNoAnswer;
        case EINVAL:
            // What the client library reports for an answer it cannot parse.
            return interruptedMessage(Interruption::UnreadableAnswer);
        // Also takes 0, when the connection recorded no error at all.
        default:
            return interruptedMessage(Interruption::ClosedByServer);
    }
}

}  // namespace

// HTTP_STATUS_ERROR is -1 and so lies below 300: a broken connection counts as lost, as does a 200
// without an IPP answer. A 401 or 500 does not, since the server then refused the request. Running
// out of time is left out because it has its own message.
bool answerLost(const RequestFacts& facts) {
    return !facts.noAnswerInTime && !facts.answered &&
           facts.httpStatus < HTTP_STATUS_MULTIPLE_CHOICES;
}

QString failureMessage(const RequestFacts& facts, const QString& queue) {
    // Comes first because a wait cut by the watchdog also leaves a broken connection, whose status
    // would give a misleading message.
    if (facts.noAnswerInTime) {
        return kNoAnswer;
    }
    if (facts.answered) {
        return ippAnswerMessage(facts, queue);
    }
    switch (facts.httpStatus) {
        case HTTP_STATUS_UNAUTHORIZED:
        case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
            return kAuthenticationRequired;
        case HTTP_STATUS_UPGRADE_REQUIRED:
        case HTTP_STATUS_CUPS_PKI_ERROR:
            return interruptedMessage(Interruption::EncryptionFailed);
        case HTTP_STATUS_OK:
            // The server said yes, then sent no IPP answer.
            return interruptedMessage(Interruption::UnreadableAnswer);
        default:
            break;
    }
    // The statuses with a message of their own have been dealt with above, so a 500, for example,
    // is reported by its number.
    if (facts.httpStatus >= HTTP_STATUS_MULTIPLE_CHOICES) {
        return serverErrorMessage(static_cast<int>(facts.httpStatus));
    }
    // What is left lies below 300 and is not 200, mostly -1 for a broken connection, so only the
    // socket error can say more.
    return brokenConnectionMessage(facts.socketError);
}

QString noConnectionMessage(const QString& server) {
    // No scheduler on this machine: as far as the user can tell, no printer.
    if (server.startsWith(u'/') || server == QLatin1String("localhost")) {
        return kNoPrinter;
    }
    return unreachableServerMessage(server);
}

}  // namespace kalimbra
