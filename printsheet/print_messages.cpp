// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/print_messages.h"

#include <array>
#include <cstddef>

namespace kalimbra {

namespace {

// Each template is filled once, with a finished reason, so a %1 inside a queue name or keyword is
// not taken for a placeholder.
const QString kRefused = QStringLiteral("Le serveur d'impression a refusé l'impression : %1");
const QString kInterrupted = QStringLiteral("L'envoi à l'imprimante a été interrompu : %1");

// By Refusal, in its order.
constexpr std::array<const char*, 17> kRefusalReasons = {
    "requête incorrecte",
    "accès interdit",
    "cet utilisateur n'a pas le droit d'imprimer",
    "impression impossible sur cette imprimante",
    "délai d'envoi dépassé",
    "document trop volumineux",
    "format de document non pris en charge",
    "options d'impression non prises en charge",
    "options d'impression incompatibles",
    "erreur interne du serveur",
    "opération non prise en charge",
    "service indisponible",
    "version du protocole non prise en charge",
    "erreur de l'imprimante",
    "erreur temporaire",
    "serveur occupé",
    "tâche annulée",
};
// Ties the table to the enum by count only; the order is for the maintainer to keep. To add a
// refusal, put its text at the same position, raise the array size, and name the last enumerator
// here if it has changed.
static_assert(kRefusalReasons.size() == static_cast<std::size_t>(Refusal::JobCancelled) + 1);

// By Interruption, in its order.
constexpr std::array<const char*, 4> kInterruptions = {
    "la connexion a été fermée par le serveur",
    "réponse incompréhensible du serveur",
    "la connexion chiffrée n'a pas pu être établie",
    "l'impression a peut-être abouti, vérifiez l'imprimante avant de relancer",
};
// The same rule holds here: a new last interruption must be named in this check.
static_assert(kInterruptions.size() == static_cast<std::size_t>(Interruption::MayHavePrinted) + 1);

// The no-break spaces keep the guillemets on the same line as the name when the message wraps.
QString quoted(const QString& name) {
    return QStringLiteral("«\u00a0%1\u00a0»").arg(name);
}

}  // namespace

// The enumerator's value is the index: Refusal::Forbidden is 1 and gives "accès interdit". A value
// cast from outside the enum would read past the table.
QString refusedMessage(Refusal refusal) {
    return kRefused.arg(QString::fromUtf8(kRefusalReasons[static_cast<std::size_t>(refusal)]));
}

// Works from the inside out: the name is quoted, set into the reason, and the reason set into the
// refusal sentence.
QString notAcceptingJobsMessage(const QString& queue) {
    return kRefused.arg(
        QStringLiteral("l'imprimante %1 n'accepte pas de nouvelles tâches").arg(quoted(queue)));
}

QString documentNotTakenMessage(const QString& printer) {
    return kRefused.arg(
        QStringLiteral("l'imprimante %1 n'a pas accepté la tâche").arg(quoted(printer)));
}

// The keyword is quoted as it came, since it is a protocol word and not a text in the server's
// language.
QString otherRefusalMessage(const QString& keyword) {
    return kRefused.arg(QStringLiteral("erreur %1").arg(quoted(keyword)));
}

QString interruptedMessage(Interruption interruption) {
    return kInterrupted.arg(
        QString::fromUtf8(kInterruptions[static_cast<std::size_t>(interruption)]));
}

// Takes the plain number, so that this unit needs no CUPS type.
QString serverErrorMessage(int httpStatus) {
    return QStringLiteral("Le serveur d'impression a répondu par une erreur : HTTP %1")
        .arg(httpStatus);
}

QString unreachableServerMessage(const QString& server) {
    return QStringLiteral("Le serveur d'impression %1 est injoignable").arg(quoted(server));
}

QString printerPausedMessage(const QString& printer) {
    return QStringLiteral("L'imprimante %1 est en pause").arg(quoted(printer));
}

QString printerOfflineMessage(const QString& printer) {
    return QStringLiteral("L'imprimante %1 est hors connexion").arg(quoted(printer));
}

QString printerInErrorMessage(const QString& printer) {
    return QStringLiteral("L'imprimante %1 signale une erreur").arg(quoted(printer));
}

}  // namespace kalimbra
