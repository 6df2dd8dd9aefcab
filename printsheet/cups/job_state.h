// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: what became of a job whose document the server may have
// taken without the answer reaching us.
//
// This header: the job's fate read from its state at the scheduler, and the
// question put to the scheduler, within the conversation's time. Only for
// code that has found the CUPS library loaded.
#pragma once

#include <cups/ipp.h>

#include <optional>

#include "printsheet/cups/connection_watchdog.h"
#include "printsheet/print_outcome.h"

namespace kalimbra {

enum class DocumentFate {
    Taken,          // the job is waiting, printing or printed
    StillArriving,  // held until its document has arrived
    NotPrinted,     // cancelled, aborted, or no such job
};

// `state` is the job's job-state; `incoming` tells that its job-state-reasons
// hold job-incoming.
DocumentFate documentFate(ipp_jstate_t state, bool incoming);

// Asks the scheduler about `job` until its document has arrived or not, or
// a short while has passed, within the watchdog's time; none when the
// scheduler could not be asked or did not say.
std::optional<DocumentFate> askDocumentFate(const SubmittedJob& job, ConnectionWatchdog& watchdog);

}  // namespace kalimbra
