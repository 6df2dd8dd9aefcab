// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/spooler/spooled_print.h"

#include <algorithm>

#include "printsheet/print_messages.h"
#include "printsheet/sheet_document.h"
#include "printsheet/spooler/spooler_refusal.h"

namespace kalimbra {

namespace {

using Jobs = std::optional<std::vector<SpooledJob>>;

PrintOutcome failed(const QString& message, const SubmittedJob& job = {}) {
    return {PrintOutcome::Result::Failed, message, job};
}

bool listed(const Jobs& jobs, int id) {
    return std::any_of(jobs->begin(), jobs->end(),
                       [id](const SpooledJob& job) { return job.id == id; });
}

// Qt's engine keeps to itself the job that StartDoc created: it is the one
// job of the sheet's name that the queue has gained, if the spooler lists
// its queue and no other such job came at the same moment. 0 otherwise.
int newSheetJob(const Jobs& before, const Jobs& after) {
    if (!before || !after) {
        return 0;
    }
    int found = 0;
    for (const SpooledJob& job : *after) {
        if (job.document == kSheetDocumentName && !listed(before, job.id)) {
            if (found != 0) {
                return 0;
            }
            found = job.id;
        }
    }
    return found;
}

// The job still in the queue, if the spooler says so; none once it has gone
// on to the printer, or when the spooler does not list its queue.
std::optional<SpooledJob> queuedJob(PrintSpooler& spooler, const SubmittedJob& job) {
    if (job.id <= 0) {
        return std::nullopt;
    }
    const Jobs jobs = spooler.jobs(QString::fromUtf8(job.queue));
    if (!jobs) {
        return std::nullopt;
    }
    const auto queued = std::find_if(jobs->begin(), jobs->end(),
                                     [&](const SpooledJob& entry) { return entry.id == job.id; });
    return queued == jobs->end() ? std::nullopt : std::optional(*queued);
}

PrintOutcome closedOutcome(PrintSpooler& spooler, const QString& printer, const SubmittedJob& job) {
    if (const std::optional<SpooledJob> queued = queuedJob(spooler, job)) {
        if (const QString refusal = jobRefusal(queued->status, printer); !refusal.isEmpty()) {
            return failed(refusal, job);
        }
    }
    return {PrintOutcome::Result::HandedOver, {}, job};
}

}  // namespace

PrintOutcome spoolSheet(PrintSpooler& spooler, const QString& printer, SheetSpooling& document,
                        const std::function<bool()>& givenUp) {
    if (const QString refusal = printerRefusal(spooler.printer(printer), printer);
        !refusal.isEmpty()) {
        return failed(refusal);
    }
    if (givenUp()) {
        return failed(kNoAnswer);
    }
    const Jobs before = spooler.jobs(printer);
    if (!document.open()) {
        return failed(kPrinterCannotBeOpened);
    }
    const SubmittedJob job{printer.toUtf8(), newSheetJob(before, spooler.jobs(printer))};
    if (givenUp()) {
        document.abandon();
        return failed(kNoAnswer, job);
    }
    if (!document.close()) {
        return failed(documentRefusal(spooler.printer(printer), printer), job);
    }
    return closedOutcome(spooler, printer, job);
}

}  // namespace kalimbra
