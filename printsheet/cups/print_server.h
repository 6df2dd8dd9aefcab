// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: handing the sheet to the print server.
//
// This header: one conversation with the CUPS scheduler that submits a PDF
// document as one job on the system's default destination (the user's own
// default first, as lp does): A4, portrait, one copy. The job is handed over
// only when the server has answered the document's request with success, or
// says, when that answer was lost, that the job has its document. Every wait
// on the server is bounded by the watchdog, which also cuts the conversation
// short when it is fired, except the job's creation: given up meanwhile, it
// may go on for `creationGrace` to learn the number of the job to cancel.
// The client library never asks for a password. It blocks: never call it on
// the interface thread.
#pragma once

#include <QByteArray>
#include <QString>

#include "printsheet/cups/connection_watchdog.h"
#include "printsheet/print_outcome.h"

namespace kalimbra {

PrintOutcome submitToDefaultPrinter(const QByteArray& pdf, const QString& jobName,
                                    ConnectionWatchdog& watchdog,
                                    ConnectionWatchdog::Clock::duration creationGrace);

// Cancels `job` at the server, within the watchdog's time, on a connection
// of its own. Best effort: nothing is reported.
void cancelPrintJob(const SubmittedJob& job, ConnectionWatchdog& watchdog);

}  // namespace kalimbra
