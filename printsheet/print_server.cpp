#include "printsheet/print_server.h"

#include <cups/cups.h>

#include <memory>

namespace kalimbra {

namespace {

const QString kNoPrinter = QStringLiteral("Aucune imprimante installée");
const QString kNoDefaultPrinter = QStringLiteral("Aucune imprimante par défaut sélectionnée");
const QString kNoAnswer = QStringLiteral("Le serveur d'impression ne répond pas");
const QString kRefused = QStringLiteral("Le serveur d'impression a refusé l'impression : %1");
const QString kInterrupted = QStringLiteral("L'envoi à l'imprimante a été interrompu : %1");

// How often a wait on the server looks at the deadline and the cancel flag.
constexpr double kWaitSliceSeconds = 0.1;
constexpr qint64 kWriteChunk = 64 * 1024;

struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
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
    Conversation(QDeadlineTimer deadline, const std::atomic<bool>& cancelled)
        : m_deadline(deadline), m_cancelled(cancelled) {}
    ~Conversation() {
        if (m_http != nullptr) {
            httpClose(m_http);
        }
    }
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    bool open() {
        const int milliseconds = static_cast<int>(qMax<qint64>(1, m_deadline.remainingTime()));
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              milliseconds, nullptr);
        if (m_http == nullptr) {
            m_timedOut = m_deadline.hasExpired();
            return false;
        }
        httpSetTimeout(m_http, kWaitSliceSeconds, &Conversation::keepWaiting, this);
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
        const ipp_status_t status = cupsLastError();
        const char* reason = cupsLastErrorString();
        const QString reasonText = QString::fromUtf8(
            reason != nullptr && *reason != '\0' ? reason : ippErrorString(status));
        if (httpError(m_http) != 0 || status < IPP_STATUS_ERROR_BAD_REQUEST) {
            return failed(kInterrupted.arg(reasonText));
        }
        if (status == IPP_STATUS_ERROR_NOT_FOUND) {
            return failed(kPrinterCannotBeOpened);
        }
        return failed(kRefused.arg(reasonText));
    }

private:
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

bool lastRequestSucceeded() {
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Whether the scheduler has any queue at all; only meaningful when the
// request succeeded.
bool hasAnyPrinter(const Conversation& conversation) {
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t* response = cupsDoRequest(conversation.http(), request, "/");
    const bool any =
        response != nullptr && ippFindAttribute(response, "printer-name", IPP_TAG_NAME) != nullptr;
    ippDelete(response);
    return any;
}

PrintOutcome noDefaultDestination(const Conversation& conversation) {
    if (conversation.cutShort()) {
        return conversation.failure();
    }
    const bool any = hasAnyPrinter(conversation);
    if (conversation.cutShort()) {
        return conversation.failure();
    }
    if (!lastRequestSucceeded() && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        return conversation.failure();
    }
    return failed(any ? kNoDefaultPrinter : kNoPrinter);
}

int sheetJobOptions(cups_option_t** options) {
    int count = 0;
    count = cupsAddOption("copies", "1", count, options);
    count = cupsAddOption("media", CUPS_MEDIA_A4, count, options);
    count = cupsAddOption("orientation-requested", "3", count, options);  // portrait
    count = cupsAddOption("print-color-mode", "color", count, options);
    return count;
}

bool sendDocument(const Conversation& conversation, const char* queue, int job,
                  const QByteArray& name, const QByteArray& pdf) {
    if (cupsStartDocument(conversation.http(), queue, job, name.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return false;
    }
    for (qint64 offset = 0; offset < pdf.size(); offset += kWriteChunk) {
        const auto length = static_cast<size_t>(qMin(kWriteChunk, pdf.size() - offset));
        if (cupsWriteRequestData(conversation.http(), pdf.constData() + offset, length) !=
            HTTP_STATUS_CONTINUE) {
            return false;
        }
    }
    return cupsFinishDocument(conversation.http(), queue) <= IPP_STATUS_OK_CONFLICTING;
}

PrintOutcome submitJob(const Conversation& conversation, const char* queue, const QByteArray& name,
                       const QByteArray& pdf) {
    cups_option_t* options = nullptr;
    const int optionCount = sheetJobOptions(&options);
    const int job =
        cupsCreateJob(conversation.http(), queue, name.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        return conversation.failure();
    }
    if (sendDocument(conversation, queue, job, name, pdf)) {
        return handedOver();
    }
    const PrintOutcome outcome = conversation.failure();
    // No half-sent job stays behind on a server that still answers.
    if (!conversation.cutShort()) {
        cupsCancelJob2(conversation.http(), queue, job, 0);
    }
    return outcome;
}

}  // namespace

PrintOutcome submitToDefaultPrinter(const QByteArray& pdf, const QString& jobName,
                                    QDeadlineTimer deadline, const std::atomic<bool>& cancelled) {
    Conversation conversation(deadline, cancelled);
    if (!conversation.open()) {
        // No scheduler to ask: as far as the user can tell, no printer.
        return conversation.cutShort() ? conversation.failure() : failed(kNoPrinter);
    }
    const Destination destination(cupsGetNamedDest(conversation.http(), nullptr, nullptr));
    if (!destination) {
        return noDefaultDestination(conversation);
    }
    return submitJob(conversation, destination->name, jobName.toUtf8(), pdf);
}

}  // namespace kalimbra
