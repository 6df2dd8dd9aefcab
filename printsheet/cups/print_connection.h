// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: one connection to the print server.
//
// This header: a connection to the CUPS scheduler that CUPS_SERVER or the
// client configuration names, whose every wait is bounded by a watchdog, and
// the exchange of one IPP request on it, with what became of it. Only for
// code that has found the CUPS library loaded.
#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <QString>
#include <memory>

#include "printsheet/cups/connection_watchdog.h"
#include "printsheet/cups/request_facts.h"

namespace kalimbra {

struct IppDeleter {
    void operator()(ipp_t* ipp) const;
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

struct Exchange {
    IppMessage response;  // null when none could be read
    RequestFacts facts;   // what became of the request, success included

    bool succeeded() const;
    // 0 when absent.
    int integer(const char* attribute) const;
    int enumeration(const char* attribute) const;
    QByteArray text(const char* attribute) const;
    // Whether the keywords of `attribute` hold `keyword`.
    bool hasKeyword(const char* attribute, const char* keyword) const;
};

class PrintConnection {
public:
    explicit PrintConnection(ConnectionWatchdog& watchdog);
    ~PrintConnection();
    PrintConnection(const PrintConnection&) = delete;
    PrintConnection& operator=(const PrintConnection&) = delete;

    // When it fails, `openFailure()` says why.
    bool open();
    QString openFailure() const;

    // Sends `request` to `resource`, followed by the whole file `document`
    // when one is given, and reads the answer.
    Exchange exchange(IppMessage request, const char* resource, int document = -1);

private:
    static int keepWaiting(http_t* http, void* self);

    ConnectionWatchdog& m_watchdog;
    http_t* m_http = nullptr;
};

// The resource of the scheduler's queue `queue`.
QByteArray queuePath(const QByteArray& queue);

// A request of `operation` on the scheduler's queue `queue` (none for the
// scheduler itself), from the current user.
IppMessage newRequest(ipp_op_t operation, const QByteArray& queue = {});

}  // namespace kalimbra
