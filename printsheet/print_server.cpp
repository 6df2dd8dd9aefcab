// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/print_server.h"

#include <memory>

#include "printsheet/cups_library.h"

namespace kalimbra {

namespace {

const QString kNoPrinter = QStringLiteral("Aucune imprimante installée");
const QString kNoDefaultPrinter = QStringLiteral("Aucune imprimante par défaut sélectionnée");
const QString kNoAnswer = QStringLiteral("Le serveur d'impression ne répond pas");
const QString kRefused = QStringLiteral("Le serveur d'impression a refusé l'impression : %1");
const QString kInterrupted = QStringLiteral("L'envoi à l'imprimante a été interrompu : %1");

// How often a wait on the server looks at the deadline and the cancel flag.
constexpr double kWaitSliceSeconds = 0.1;
// The document goes out in pieces of this size, so a failed write is noticed before the rest is
// sent.
constexpr qint64 kWriteChunk = 64 * 1024;

// Only called once the entry point has found the library loaded.
const CupsLibrary& cups() {
    return *cupsLibrary();
}

// A single destination is freed as an array of one. unique_ptr does not call this for a null
// pointer, so a lookup that found nothing needs no extra test.
struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cups().cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

PrintOutcome handedOver() {
    return {PrintOutcome::Result::HandedOver, {}};
}

PrintOutcome failed(const QString& message) {
    return {PrintOutcome::Result::Failed, message};
}

// One connection to the scheduler whose every wait gives up at the deadline
// or on cancellation.
class Conversation {
public:
    // The flag is kept by reference, so that a cancellation set from another thread is seen during
    // a wait; it must outlive this object.
    Conversation(QDeadlineTimer deadline, const std::atomic<bool>& cancelled)
        : m_deadline(deadline), m_cancelled(cancelled) {}
    ~Conversation() {
        if (m_http != nullptr) {
            cups().httpClose(m_http);
        }
    }
    // A copy would close the same connection twice, and the wait callback holds this object's
    // address.
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    bool open() {
        // An expired deadline leaves 0 ms, which is raised to 1 so that the connection attempt
        // still gets a positive limit.
        const int milliseconds = static_cast<int>(qMax<qint64>(1, m_deadline.remainingTime()));
        m_http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                     cups().cupsEncryption(), 1, milliseconds, nullptr);
        if (m_http == nullptr) {
            // The callback is not installed yet, so a timeout while connecting has to be recorded
            // here; otherwise cutShort() would miss it.
            m_timedOut = m_deadline.hasExpired();
            return false;
        }
        cups().httpSetTimeout(m_http, kWaitSliceSeconds, &Conversation::keepWaiting, this);
        return true;
    }

    http_t* http() const { return m_http; }
    bool cancelled() const { return m_cancelled.load(); }
    bool cutShort() const { return m_timedOut || cancelled(); }

    // Why the last request failed, for the user.
    PrintOutcome failure() const {
        if (cancelled()) {
            return {PrintOutcome::Result::Abandoned, {}};
        }
        if (m_timedOut) {
            return failed(kNoAnswer);
        }
        const ipp_status_t status = cups().cupsLastError();
        const char* reason = cups().cupsLastErrorString();
        const QString reasonText = QString::fromUtf8(
            reason != nullptr && *reason != '\0' ? reason : cups().ippErrorString(status));
        // A connection error, or a failure without an IPP error status, means that the exchange
        // broke off; only a real IPP error counts as a refusal.
        if (cups().httpError(m_http) != 0 || status < IPP_STATUS_ERROR_BAD_REQUEST) {
            return failed(kInterrupted.arg(reasonText));
        }
        if (status == IPP_STATUS_ERROR_NOT_FOUND) {
            return failed(kPrinterCannotBeOpened);
        }
        return failed(kRefused.arg(reasonText));
    }

private:
    // CUPS calls this each time a wait has lasted one slice without data: 1 goes on waiting, 0
    // gives up. With 0.1 s slices, a cancellation during such a wait is noticed within about a
    // tenth of a second. It is static because the C library takes a plain function, with the
    // object passed through `data`.
    static int keepWaiting(http_t*, void* data) {
        auto* self = static_cast<Conversation*>(data);
        if (self->cancelled()) {
            return 0;
        }
        if (self->m_deadline.hasExpired()) {
            self->m_timedOut = true;
            return 0;
        }
        return 1;
    }

    QDeadlineTimer m_deadline;
    const std::atomic<bool>& m_cancelled;
    http_t* m_http = nullptr;
    bool m_timedOut = false;
};

// The successful statuses: ok, and ok with attributes ignored, substituted or
// conflicting.
bool succeeded(ipp_status_t status) {
    return status <= IPP_STATUS_OK_CONFLICTING;
}

// Whether the scheduler has any queue at all; only meaningful when the
// request succeeded.
bool hasAnyPrinter(const Conversation& conversation) {
    // One name is enough to answer the question, so the request asks for one printer and one
    // attribute. cupsDoRequest() frees the request itself; the response is ours to delete, and
    // ippDelete() accepts null.
    ipp_t* request = cups().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        nullptr, "printer-name");
    ipp_t* response = cups().cupsDoRequest(conversation.http(), request, "/");
    const bool any = response != nullptr &&
                     cups().ippFindAttribute(response, "printer-name", IPP_TAG_NAME) != nullptr;
    cups().ippDelete(response);
    return any;
}

// A null destination can also come from a wait that was cut short, so that is ruled out before the
// second request and again after it. Without these tests, a timeout could be reported as having no
// printer.
PrintOutcome noDefaultDestination(const Conversation& conversation) {
    if (conversation.cutShort()) {
        return conversation.failure();
    }
    const bool any = hasAnyPrinter(conversation);
    if (conversation.cutShort()) {
        return conversation.failure();
    }
    // This is the status of the printer query. "Not found" is let through, as it is how a
    // scheduler without queues answers.
    const ipp_status_t status = cups().cupsLastError();
    if (!succeeded(status) && status != IPP_STATUS_ERROR_NOT_FOUND) {
        return conversation.failure();
    }
    return failed(any ? kNoDefaultPrinter : kNoPrinter);
}

// cupsAddOption() returns the new count and may move the array, so both are carried from call to
// call. The caller frees the array with the returned count.
int sheetJobOptions(cups_option_t** options) {
    int count = 0;
    count = cups().cupsAddOption("copies", "1", count, options);
    count = cups().cupsAddOption("media", CUPS_MEDIA_A4, count, options);
    count = cups().cupsAddOption("orientation-requested", "3", count, options);  // portrait
    count = cups().cupsAddOption("print-color-mode", "color", count, options);
    return count;
}

// Start, write and finish must follow in this order, and the first step that fails ends the
// sending. The job still exists then, so the caller has to cancel it.
bool sendDocument(const Conversation& conversation, const char* queue, int job,
                  const QByteArray& name, const QByteArray& pdf) {
    if (cups().cupsStartDocument(conversation.http(), queue, job, name.constData(), CUPS_FORMAT_PDF,
                                 1) != HTTP_STATUS_CONTINUE) {
        return false;
    }
    for (qint64 offset = 0; offset < pdf.size(); offset += kWriteChunk) {
        // The last piece is shorter: 150000 bytes go out as 65536, 65536 and 18928.
        const auto length = static_cast<size_t>(qMin(kWriteChunk, pdf.size() - offset));
        if (cups().cupsWriteRequestData(conversation.http(), pdf.constData() + offset, length) !=
            HTTP_STATUS_CONTINUE) {
            return false;
        }
    }
    // Only this call reads the server's verdict on the whole document; successful writes do not
    // show that it was accepted.
    return succeeded(cups().cupsFinishDocument(conversation.http(), queue));
}

PrintOutcome submitJob(const Conversation& conversation, const char* queue, const QByteArray& name,
                       const QByteArray& pdf) {
    cups_option_t* options = nullptr;
    const int optionCount = sheetJobOptions(&options);
    const int job =
        cups().cupsCreateJob(conversation.http(), queue, name.constData(), optionCount, options);
    cups().cupsFreeOptions(optionCount, options);
    // CUPS numbers jobs from 1, and 0 means that none was created, so there is nothing to cancel.
    if (job == 0) {
        return conversation.failure();
    }
    if (sendDocument(conversation, queue, job, name, pdf)) {
        return handedOver();
    }
    // Taken before the cancel request, which would replace the last error with its own result.
    const PrintOutcome outcome = conversation.failure();
    // No half-sent job stays behind on a server that still answers.
    if (!conversation.cutShort()) {
        cups().cupsCancelJob2(conversation.http(), queue, job, 0);
    }
    return outcome;
}

}  // namespace

PrintOutcome submitToDefaultPrinter(const QByteArray& pdf, const QString& jobName,
                                    QDeadlineTimer deadline, const std::atomic<bool>& cancelled) {
    if (cupsLibrary() == nullptr) {
        // No printing system installed.
        return failed(kNoPrinter);
    }
    Conversation conversation(deadline, cancelled);
    if (!conversation.open()) {
        // No scheduler to ask: as far as the user can tell, no printer.
        return conversation.cutShort() ? conversation.failure() : failed(kNoPrinter);
    }
    // A null name asks for the default destination. Declared after the conversation, it is freed
    // before the connection closes, and its name stays valid throughout submitJob().
    const Destination destination(cups().cupsGetNamedDest(conversation.http(), nullptr, nullptr));
    if (!destination) {
        return noDefaultDestination(conversation);
    }
    return submitJob(conversation, destination->name, jobName.toUtf8(), pdf);
}

}  // namespace kalimbra
