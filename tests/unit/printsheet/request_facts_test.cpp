// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/request_facts.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kalimbra {
namespace {

// Fills in the facts of a request by hand and checks what is concluded from them: the sentence
// shown to the user, and whether the server may have acted although its answer is missing. Two
// builders give the two shapes of facts: answered() for an IPP status that came back inside an
// HTTP 200, broken() for a request that ended with only an HTTP status and perhaps an error
// number. The tests for failures are tables run in a loop, and a last one checks the sentence for
// a connection that was never made.
RequestFacts answered(ipp_status_t status, const char* keyword = "") {
    RequestFacts failure;
    failure.answered = true;
    failure.ippStatus = status;
    failure.ippKeyword = QString::fromLatin1(keyword);
    failure.httpStatus = HTTP_STATUS_OK;
    return failure;
}

// Leaves the answered flag and the IPP fields at their defaults. socketError is an errno value,
// and 0 means that none was recorded.
RequestFacts broken(http_status_t status, int socketError = 0) {
    RequestFacts failure;
    failure.httpStatus = status;
    failure.socketError = socketError;
    return failure;
}

// message is the whole expected sentence in UTF-8, which is also what toStdString() yields, so
// accents and no-break spaces must match exactly.
struct Case {
    const char* name;
    RequestFacts failure;
    const char* message;
};

TEST(FailureMessage, SaysInFrenchWhatBecameOfTheRequest) {
    // The IPP status says success on purpose: a request past its time limit must be told as
    // unanswered whatever status it carries.
    RequestFacts late = answered(IPP_STATUS_OK);
    late.noAnswerInTime = true;
    // With HTTP_STATUS_ERROR the error number decides the sentence: ETIMEDOUT reads as no answer,
    // EINVAL as an answer that makes no sense, and EPIPE, ECONNRESET or 0 as a connection closed
    // by the server. With a real HTTP error such as 404, the number itself is shown.
    const Case cases[] = {
        {"the time limit passed", late, "Le serveur d'impression ne répond pas"},
        {"the wait timed out", broken(HTTP_STATUS_ERROR, ETIMEDOUT),
         "Le serveur d'impression ne répond pas"},
        {"the queue refuses jobs", answered(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS),
         "Le serveur d'impression a refusé l'impression : l'imprimante «\u00a0cabinet\u00a0» "
         "n'accepte pas de nouvelles tâches"},
        {"no such queue", answered(IPP_STATUS_ERROR_NOT_FOUND),
         "Imprimante sélectionnée incorrecte"},
        {"a queue removed", answered(IPP_STATUS_ERROR_GONE), "Imprimante sélectionnée incorrecte"},
        {"a status with a French reason", answered(IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED),
         "Le serveur d'impression a refusé l'impression : format de document non pris en charge"},
        {"a status without one",
         answered(IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED, "client-error-account-limit-reached"),
         "Le serveur d'impression a refusé l'impression : erreur "
         "«\u00a0client-error-account-limit-reached\u00a0»"},
        {"authentication refused by the server", answered(IPP_STATUS_ERROR_NOT_AUTHENTICATED),
         "Le serveur d'impression exige une authentification"},
        {"a password asked for", broken(HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED),
         "Le serveur d'impression exige une authentification"},
        {"an HTTP 401", broken(HTTP_STATUS_UNAUTHORIZED),
         "Le serveur d'impression exige une authentification"},
        {"encryption that failed", broken(HTTP_STATUS_UPGRADE_REQUIRED),
         "L'envoi à l'imprimante a été interrompu : la connexion chiffrée n'a pas pu être établie"},
        {"an HTTP 404", broken(HTTP_STATUS_NOT_FOUND),
         "Le serveur d'impression a répondu par une erreur : HTTP 404"},
        {"an HTTP 500", broken(HTTP_STATUS_SERVER_ERROR),
         "Le serveur d'impression a répondu par une erreur : HTTP 500"},
        {"200 OK and no IPP answer", broken(HTTP_STATUS_OK),
         "L'envoi à l'imprimante a été interrompu : réponse incompréhensible du serveur"},
        {"an answer that does not parse", broken(HTTP_STATUS_ERROR, EINVAL),
         "L'envoi à l'imprimante a été interrompu : réponse incompréhensible du serveur"},
        {"the server closed", broken(HTTP_STATUS_ERROR, EPIPE),
         "L'envoi à l'imprimante a été interrompu : la connexion a été fermée par le serveur"},
        {"the server reset", broken(HTTP_STATUS_ERROR, ECONNRESET),
         "L'envoi à l'imprimante a été interrompu : la connexion a été fermée par le serveur"},
        {"no error number at all", broken(HTTP_STATUS_ERROR, 0),
         "L'envoi à l'imprimante a été interrompu : la connexion a été fermée par le serveur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue name goes in with every row, but only the refusal of new jobs quotes it.
        EXPECT_EQ(failureMessage(c.failure, QStringLiteral("cabinet")).toStdString(), c.message);
    }
}

// Only an answer that never came, or made no sense, leaves the server's
// decision unknown; a refusal, an HTTP error or a request we gave up on are
// known failures.
TEST(AnswerLost, OnlyWhenTheServerMayHaveCarriedTheRequestOut) {
    // The same facts as the first row below except for the flag: EPIPE alone counts as a lost
    // answer, and noAnswerInTime turns it into a known failure.
    RequestFacts late = broken(HTTP_STATUS_ERROR, EPIPE);
    late.noAnswerInTime = true;
    // Each row holds a name, then the facts paired with whether the answer counts as lost.
    const std::pair<const char*, std::pair<RequestFacts, bool>> cases[] = {
        {"the server closed", {broken(HTTP_STATUS_ERROR, EPIPE), true}},
        {"an answer that does not parse", {broken(HTTP_STATUS_ERROR, EINVAL), true}},
        {"200 OK and no IPP answer", {broken(HTTP_STATUS_OK), true}},
        {"an IPP refusal", {answered(IPP_STATUS_ERROR_NOT_POSSIBLE), false}},
        {"an HTTP 500", {broken(HTTP_STATUS_SERVER_ERROR), false}},
        {"a password asked for", {broken(HTTP_STATUS_UNAUTHORIZED), false}},
        {"the time limit passed", {late, false}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(answerLost(c.first), c.second);
    }
}

// A socket path and localhost both stand for the local machine, where a missing scheduler is told
// as no printer installed. A remote host is named as unreachable instead.
TEST(NoConnectionMessage, NoLocalSchedulerMeansNoPrinter) {
    EXPECT_EQ(noConnectionMessage(QStringLiteral("/run/cups/cups.sock")).toStdString(),
              "Aucune imprimante installée");
    EXPECT_EQ(noConnectionMessage(QStringLiteral("localhost")).toStdString(),
              "Aucune imprimante installée");
    EXPECT_EQ(noConnectionMessage(QStringLiteral("impression.example.org")).toStdString(),
              "Le serveur d'impression «\u00a0impression.example.org\u00a0» est injoignable");
}

}  // namespace
}  // namespace kalimbra
