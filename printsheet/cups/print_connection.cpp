// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/print_connection.h"

#include <QUrl>
#include <algorithm>

#include "printsheet/cups/cups_library.h"

namespace kalimbra {

namespace {

// The client library's timeout is not a slice after which it asks whether
// to go on: it reads an answer's body with that timeout as its whole wait and
// asks nobody. So each exchange may wait for as long as the conversation has
// left; the watchdog ends any wait then, or when the conversation is given up.
double secondsLeft(const ConnectionWatchdog& watchdog) {
    const std::chrono::duration<double> left =
        watchdog.waitEnd() - ConnectionWatchdog::Clock::now();
    return std::max(0.001, left.count());
}

const CupsLibrary& cups() {
    return *cupsLibrary();
}

constexpr auto kTextsLanguage = "fr";

bool isSuccess(ipp_status_t status) {
    return status <= IPP_STATUS_OK_CONFLICTING;
}

}  // namespace

void IppDeleter::operator()(ipp_t* ipp) const {
    cups().ippDelete(ipp);
}

bool Exchange::succeeded() const {
    return response != nullptr && isSuccess(facts.ippStatus) && !facts.noAnswerInTime;
}

int Exchange::integer(const char* attribute) const {
    ipp_attribute_t* found = cups().ippFindAttribute(response.get(), attribute, IPP_TAG_INTEGER);
    return found != nullptr ? cups().ippGetInteger(found, 0) : 0;
}

int Exchange::enumeration(const char* attribute) const {
    ipp_attribute_t* found = cups().ippFindAttribute(response.get(), attribute, IPP_TAG_ENUM);
    return found != nullptr ? cups().ippGetInteger(found, 0) : 0;
}

QByteArray Exchange::text(const char* attribute) const {
    ipp_attribute_t* found = cups().ippFindAttribute(response.get(), attribute, IPP_TAG_ZERO);
    const char* value = found != nullptr ? cups().ippGetString(found, 0, nullptr) : nullptr;
    return value != nullptr ? QByteArray(value) : QByteArray();
}

bool Exchange::hasKeyword(const char* attribute, const char* keyword) const {
    ipp_attribute_t* found = cups().ippFindAttribute(response.get(), attribute, IPP_TAG_KEYWORD);
    const int count = found != nullptr ? cups().ippGetCount(found) : 0;
    for (int index = 0; index < count; ++index) {
        const char* value = cups().ippGetString(found, index, nullptr);
        if (value != nullptr && qstrcmp(value, keyword) == 0) {
            return true;
        }
    }
    return false;
}

PrintConnection::PrintConnection(ConnectionWatchdog& watchdog) : m_watchdog(watchdog) {}

PrintConnection::~PrintConnection() {
    m_watchdog.follow(-1);
    if (m_http != nullptr) {
        cups().httpClose(m_http);
    }
}

bool PrintConnection::open() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_watchdog.deadline() - ConnectionWatchdog::Clock::now());
    const int milliseconds = static_cast<int>(std::max<std::int64_t>(1, left.count()));
    m_http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                 cups().cupsEncryption(), 1, milliseconds, nullptr);
    if (m_http == nullptr) {
        return false;
    }
    m_watchdog.follow(cups().httpGetFd(m_http));
    return true;
}

QString PrintConnection::openFailure() const {
    return m_watchdog.hasFired() ? kNoAnswer
                                 : noConnectionMessage(QString::fromUtf8(cups().cupsServer()));
}

Exchange PrintConnection::exchange(IppMessage request, const char* resource, int document) {
    cups().httpSetTimeout(m_http, secondsLeft(m_watchdog), &PrintConnection::keepWaiting, this);
    // The library takes the request and frees it.
    ipp_t* response = cups().cupsDoIORequest(m_http, request.release(), resource, document, -1);
    // It may have connected again on the way.
    m_watchdog.follow(cups().httpGetFd(m_http));
    Exchange exchange{IppMessage(response), {}};
    RequestFacts& facts = exchange.facts;
    facts.noAnswerInTime = m_watchdog.hasFired();
    facts.answered = response != nullptr;
    if (response != nullptr) {
        facts.ippStatus = cups().ippGetStatusCode(response);
        facts.ippKeyword = QString::fromLatin1(cups().ippErrorString(facts.ippStatus));
    }
    facts.httpStatus = cups().httpGetStatus(m_http);
    facts.socketError = cups().httpError(m_http);
    return exchange;
}

// Called when a wait has lasted its whole timeout, which ends when the step
// may wait no more; also on a socket that the library opened again on the
// way, which the watchdog follows from now on.
int PrintConnection::keepWaiting(http_t* http, void* self) {
    ConnectionWatchdog& watchdog = static_cast<PrintConnection*>(self)->m_watchdog;
    watchdog.follow(cups().httpGetFd(http));
    return ConnectionWatchdog::Clock::now() < watchdog.waitEnd() ? 1 : 0;
}

QByteArray queuePath(const QByteArray& queue) {
    return "/printers/" + QUrl::toPercentEncoding(QString::fromUtf8(queue));
}

IppMessage newRequest(ipp_op_t operation, const QByteArray& queue) {
    IppMessage request(cups().ippNewRequest(operation));
    // The library names the locale's language, which the scheduler refuses
    // for a locale with a modifier (sr-rs@latin) or none at all; the
    // program's texts are French whatever the locale.
    ipp_attribute_t* language =
        cups().ippFindAttribute(request.get(), "attributes-natural-language", IPP_TAG_LANGUAGE);
    cups().ippSetString(request.get(), &language, 0, kTextsLanguage);
    if (!queue.isEmpty()) {
        const QByteArray uri =
            "ipp://localhost:" + QByteArray::number(cups().ippPort()) + queuePath(queue);
        cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                            uri.constData());
    }
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                        nullptr, cups().cupsUser());
    return request;
}

}  // namespace kalimbra
