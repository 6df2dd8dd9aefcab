// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Unit Impression: what the user reads when a print cannot be handed over.
//
// This header: the French message for one failed request to the print
// server, from the plain facts of its failure. The server's own texts are
// never shown: they come in whatever language its catalogue has for them.
#pragma once

#include <cups/http.h>
#include <cups/ipp.h>

#include <QString>

#include "printsheet/print_messages.h"

namespace kalimbra {

// What became of one request.
struct RequestFailure {
    // The time limit passed, or the print was given up, before the answer.
    bool noAnswerInTime = false;
    // An IPP response was read; its status is `ippStatus`.
    bool answered = false;
    ipp_status_t ippStatus = IPP_STATUS_OK;
    // The IPP keyword of `ippStatus` (client-error-not-possible, ...).
    QString ippKeyword;
    // The connection's last HTTP status: HTTP_STATUS_ERROR when it broke,
    // with `socketError` (an errno) saying how.
    http_status_t httpStatus = HTTP_STATUS_NONE;
    int socketError = 0;
};

// The request may have reached the server and been carried out, though its
// answer never came back: the connection broke, or the answer made no sense.
bool answerLost(const RequestFailure& failure);

// `queue` names the destination the request was about, if any.
QString failureMessage(const RequestFailure& failure, const QString& queue);

// The message when no connection to `server` could be made (a host name,
// an address, or the path of a local socket).
QString unreachableServerMessage(const QString& server);

// The message for an answer that was read but made no sense (a job with no
// number, say).
QString unreadableAnswerMessage();

// The message when the answer to the document was lost and the server could
// not tell what became of the job: it may print.
QString uncertainOutcomeMessage();

}  // namespace kalimbra
