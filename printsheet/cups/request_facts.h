// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: what became of one request to the CUPS scheduler.
//
// This header: the plain facts of one request, success included, and the
// message of print_messages.h that those of a failed one amount to.
#pragma once

#include <cups/http.h>
#include <cups/ipp.h>

#include <QString>

#include "printsheet/print_messages.h"

namespace kalimbra {

// What became of one request.
struct RequestFacts {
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
bool answerLost(const RequestFacts& facts);

// `queue` names the destination the request was about, if any.
QString failureMessage(const RequestFacts& facts, const QString& queue);

// The message when no connection to `server` could be made (a host name,
// an address, or the path of a local socket).
QString noConnectionMessage(const QString& server);

}  // namespace kalimbra
