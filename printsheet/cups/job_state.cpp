// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/job_state.h"

#include <thread>

#include "printsheet/cups/cups_library.h"
#include "printsheet/cups/print_connection.h"

namespace kalimbra {

namespace {

using namespace std::chrono_literals;

// A document sent whole is taken within milliseconds; one still arriving
// after this has been cut on its way.
constexpr auto kArrivalTime = 1500ms;
// Pause between two asks; with 1500 ms in all, a job that keeps arriving is asked about some
// fifteen times at most.
constexpr auto kAskAgainAfter = 100ms;

const CupsLibrary& cups() {
    return *cupsLibrary();
}

IppMessage jobAttributesRequest(const SubmittedJob& job) {
    IppMessage request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, job.queue);
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
    const char* const attributes[] = {"job-state", "job-state-reasons"};
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         2, nullptr, attributes);
    return request;
}

// Turns one answer into a fate, or none when it tells nothing. A job the scheduler no longer knows
// counts as not printed, so that status is tested before success, which would otherwise drop it as
// a plain failure.
std::optional<DocumentFate> fateOf(const Exchange& answer) {
    if (answer.facts.answered && answer.facts.ippStatus == IPP_STATUS_ERROR_NOT_FOUND) {
        return DocumentFate::NotPrinted;
    }
    // The value 0 stands for an absent job-state, so a successful answer that lacks it still gives
    // no fate.
    const int state = answer.enumeration("job-state");
    if (!answer.succeeded() || state == 0) {
        return std::nullopt;
    }
    return documentFate(static_cast<ipp_jstate_t>(state),
                        answer.hasKeyword("job-state-reasons", "job-incoming"));
}

}  // namespace

// Only a held job can still be waiting for its document: held with job-incoming is arriving, held
// without it has its document and waits for another reason.
DocumentFate documentFate(ipp_jstate_t state, bool incoming) {
    switch (state) {
        case IPP_JSTATE_HELD:
            return incoming ? DocumentFate::StillArriving : DocumentFate::Taken;
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            return DocumentFate::NotPrinted;
        default:
            return DocumentFate::Taken;
    }
}

std::optional<DocumentFate> askDocumentFate(const SubmittedJob& job, ConnectionWatchdog& watchdog) {
    PrintConnection connection(watchdog);
    if (!connection.open()) {
        return std::nullopt;
    }
    const auto until = ConnectionWatchdog::Clock::now() + kArrivalTime;
    while (true) {
        const std::optional<DocumentFate> fate =
            fateOf(connection.exchange(jobAttributesRequest(job), "/jobs/"));
        // An empty optional also differs from StillArriving, so a failed ask ends the loop at
        // once. When the time is up, StillArriving itself is returned and the caller has to decide
        // what it means.
        if (fate != DocumentFate::StillArriving || ConnectionWatchdog::Clock::now() >= until) {
            return fate;
        }
        std::this_thread::sleep_for(kAskAgainAfter);
    }
}

}  // namespace kalimbra
