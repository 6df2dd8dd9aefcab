// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/print_server.h"

#include <sys/mman.h>
#include <unistd.h>

#include "printsheet/cups/cups_library.h"
#include "printsheet/cups/job_state.h"
#include "printsheet/cups/print_connection.h"
#include "printsheet/cups/user_default_destination.h"

namespace kalimbra {

namespace {

// Submits a PDF as one job in two steps, creating the job and then sending its document, over a
// single connection. The document is first copied to a file in memory, then the destination is
// looked up, and the job number that creation returns ties the document to its job. When the
// answer to the document is lost, the job's state is asked for on a second connection. Once a job
// number may exist, failures carry it in the outcome, so that the caller can cancel the job. The
// same watchdog is passed through every step.
constexpr auto kPdfFormat = "application/pdf";
constexpr auto kA4 = "iso_a4_210x297mm";
constexpr int kPortrait = 3;

// Dereferences without a test, so the library must have been found loaded before anything here
// that calls it runs.
const CupsLibrary& cups() {
    return *cupsLibrary();
}

// Without a job the outcome holds an empty one, meaning there is nothing at the server to cancel.
PrintOutcome failed(const QString& message, const SubmittedJob& job = {}) {
    return {PrintOutcome::Result::Failed, message, job};
}

// The client library would otherwise ask on the terminal the program was
// started from, and wait there.
const char* declinePassword(const char*, http_t*, const char*, const char*, void*) {
    // A null password makes the client library give up authentication, and the request then fails
    // with a status that can be reported.
    return nullptr;
}

// The document as a file in memory, which the client library sends whole
// with its request.
class DocumentFile {
public:
    // Holds either the whole document or -1, never a part of it: when a write fails the file is
    // closed at once, and the caller needs to test only fd().
    explicit DocumentFile(const QByteArray& pdf) : m_fd(::memfd_create("sheet", MFD_CLOEXEC)) {
        if (m_fd >= 0 && !writeAll(pdf)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~DocumentFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    int fd() const { return m_fd; }

private:
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped: of 10000
    // bytes with 4096 written, the next call starts at 4096 and asks for 5904. An empty document
    // writes nothing and succeeds.
    bool writeAll(const QByteArray& pdf) const {
        for (qsizetype done = 0; done < pdf.size();) {
            const ssize_t written =
                ::write(m_fd, pdf.constData() + done, static_cast<size_t>(pdf.size() - done));
            // Zero counts as failure too, since the loop would otherwise make no progress and
            // never end.
            if (written <= 0) {
                return false;
            }
            done += written;
        }
        return true;
    }

    int m_fd;
};

// Tells "no printer at all" from "printers, but no default" by a second question. One name is
// enough to know that a queue exists, hence the limit of 1.
QString noDefaultDestinationMessage(PrintConnection& connection) {
    IppMessage request = newRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        nullptr, "printer-name");
    const Exchange printers = connection.exchange(std::move(request), "/");
    if (printers.succeeded()) {
        return printers.text("printer-name").isEmpty() ? kNoPrinter : kNoDefaultPrinter;
    }
    // The scheduler answers so when it has no queue at all.
    if (printers.facts.answered && printers.facts.ippStatus == IPP_STATUS_ERROR_NOT_FOUND) {
        return kNoPrinter;
    }
    return failureMessage(printers.facts, {});
}

// The user's own default, else the server's; or why there is none.
struct Destination {
    QByteArray queue;
    // Callers test this, not the queue: when it is empty, the queue is to be used.
    QString failure;
};

// A default set by the user is taken without asking the server; only without one is the scheduler
// asked for its own.
Destination defaultDestination(PrintConnection& connection) {
    // A queue that the server does not know is found out when the job is created.
    if (const QString own = userDefaultDestination(); !own.isEmpty()) {
        return {own.toUtf8(), {}};
    }
    IppMessage request = newRequest(IPP_OP_CUPS_GET_DEFAULT);
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        nullptr, "printer-name");
    const Exchange server = connection.exchange(std::move(request), "/");
    if (server.succeeded()) {
        const QByteArray queue = server.text("printer-name");
        // Success without a name leaves no queue to print to, so it is turned into a failure here.
        return {queue,
                queue.isEmpty() ? interruptedMessage(Interruption::UnreadableAnswer) : QString()};
    }
    // Not found means here that the server has no default, which the user needs told apart from
    // having no printer.
    if (server.facts.answered && server.facts.ippStatus == IPP_STATUS_ERROR_NOT_FOUND) {
        return {{}, noDefaultDestinationMessage(connection)};
    }
    return {{}, failureMessage(server.facts, {})};
}

// The job attributes come after the operation ones, because IPP wants the operation group first in
// a request.
IppMessage createJobRequest(const QByteArray& queue, const QByteArray& name) {
    IppMessage request = newRequest(IPP_OP_CREATE_JOB, queue);
    ipp_t* ipp = request.get();
    cups().ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                        name.constData());
    cups().ippAddInteger(ipp, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", 1);
    cups().ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, kA4);
    cups().ippAddInteger(ipp, IPP_TAG_JOB, IPP_TAG_ENUM, "orientation-requested", kPortrait);
    cups().ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-color-mode", nullptr, "color");
    return request;
}

// The job is named by the printer's address, which newRequest adds for the queue, together with
// job-id.
IppMessage sendDocumentRequest(const SubmittedJob& job, const QByteArray& name) {
    IppMessage request = newRequest(IPP_OP_SEND_DOCUMENT, job.queue);
    ipp_t* ipp = request.get();
    cups().ippAddInteger(ipp, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
    cups().ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                        name.constData());
    cups().ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                        kPdfFormat);
    // Closes the job: without it the scheduler would expect further documents.
    cups().ippAddBoolean(ipp, IPP_TAG_OPERATION, "last-document", 1);
    return request;
}

// A document whose answer was lost may have been taken all the same: the
// job's state tells, while there is time to ask.
PrintOutcome outcomeOfUnansweredDocument(const SubmittedJob& job, const QString& failure,
                                         ConnectionWatchdog& watchdog) {
    // This opens a connection of its own, since the one that lost the answer may be broken.
    const std::optional<DocumentFate> fate = askDocumentFate(job, watchdog);
    // Nobody could tell, so the message must leave open that the sheet may come out.
    if (!fate) {
        return failed(interruptedMessage(Interruption::MayHavePrinted), job);
    }
    if (*fate == DocumentFate::Taken) {
        return {PrintOutcome::Result::HandedOver, {}, job};
    }
    // Both NotPrinted and StillArriving end here: a document still incomplete after the wait is
    // taken as cut off. The job goes along so that it can be cancelled.
    return failed(failure, job);
}

// A print given up while the server creates its job still waits for the
// job's number, for `grace`, so that the job can be cancelled rather than
// left at the server, empty and waiting for its document.
Exchange createJob(PrintConnection& connection, const QByteArray& queue, const QByteArray& name,
                   ConnectionWatchdog& watchdog, ConnectionWatchdog::Clock::duration grace) {
    // Lives until this function returns, so the grace covers the creation alone and not the
    // sending of the document.
    const ConnectionWatchdog::Shelter shelter(watchdog, grace);
    return connection.exchange(createJobRequest(queue, name), queuePath(queue).constData());
}

// The order of the tests matters: each one relies on those before it having sorted out their
// cases.
PrintOutcome submitJob(PrintConnection& connection, const QByteArray& queue, const QByteArray& name,
                       const DocumentFile& document, ConnectionWatchdog& watchdog,
                       ConnectionWatchdog::Clock::duration creationGrace) {
    const QString queueName = QString::fromUtf8(queue);
    const Exchange created = createJob(connection, queue, name, watchdog, creationGrace);
    // Read before any test, so that a job created just as the print was given up keeps its number.
    // It is 0 when the answer has none.
    const SubmittedJob job{queue, created.integer("job-id")};
    // Must come before the success test: an exchange that ran out of time does not count as
    // succeeded, and that branch would drop the job's number.
    if (watchdog.hasFired()) {
        return failed(kNoAnswer, job);
    }
    if (!created.succeeded()) {
        return failed(failureMessage(created.facts, queueName));
    }
    // Job numbers start at 1, so 0 or less means the answer had no usable one, and no document can
    // be sent.
    if (job.id <= 0) {
        return failed(interruptedMessage(Interruption::UnreadableAnswer));
    }
    const Exchange sent = connection.exchange(sendDocumentRequest(job, name),
                                              queuePath(queue).constData(), document.fd());
    // A lost answer is also not a success, so it has to be caught first; otherwise a job that
    // prints would be reported as failed.
    if (answerLost(sent.facts)) {
        return outcomeOfUnansweredDocument(job, failureMessage(sent.facts, queueName), watchdog);
    }
    if (!sent.succeeded()) {
        return failed(failureMessage(sent.facts, queueName), job);
    }
    return {PrintOutcome::Result::HandedOver, {}, job};
}

}  // namespace

PrintOutcome submitToDefaultPrinter(const QByteArray& pdf, const QString& jobName,
                                    ConnectionWatchdog& watchdog,
                                    ConnectionWatchdog::Clock::duration creationGrace) {
    if (cupsLibrary() == nullptr) {
        // No printing system installed.
        return failed(kNoPrinter);
    }
    // Made before connecting, so a failure here costs no exchange, and kept until the function
    // returns, since the descriptor is read while sending.
    const DocumentFile document(pdf);
    if (document.fd() < 0) {
        return failed(kPrinterCannotBeOpened);
    }
    // The client library keeps this callback per thread, so it is set in each function that starts
    // a conversation, before the connection is opened.
    cups().cupsSetPasswordCB2(declinePassword, nullptr);
    PrintConnection connection(watchdog);
    if (!connection.open()) {
        return failed(connection.openFailure());
    }
    const Destination destination = defaultDestination(connection);
    if (!destination.failure.isEmpty()) {
        return failed(destination.failure);
    }
    return submitJob(connection, destination.queue, jobName.toUtf8(), document, watchdog,
                     creationGrace);
}

// Needs a number from an earlier creation, and a watchdog with time left: one that has fired for
// the print must be rearmed first, as SheetHandOver::cancel does.
void cancelPrintJob(const SubmittedJob& job, ConnectionWatchdog& watchdog) {
    cups().cupsSetPasswordCB2(declinePassword, nullptr);
    PrintConnection connection(watchdog);
    if (!connection.open()) {
        return;
    }
    IppMessage request = newRequest(IPP_OP_CANCEL_JOB, job.queue);
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
    connection.exchange(std::move(request), "/jobs/");
}

}  // namespace kalimbra
