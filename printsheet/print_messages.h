// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Unit Impression: the French messages of a failed print that every platform
// shares.
#pragma once

#include <QString>

namespace kalimbra {

inline const QString kNoPrinter = QStringLiteral("Aucune imprimante installée");
inline const QString kNoDefaultPrinter =
    QStringLiteral("Aucune imprimante par défaut sélectionnée");
inline const QString kPrinterCannotBeOpened = QStringLiteral("Imprimante sélectionnée incorrecte");
inline const QString kNoAnswer = QStringLiteral("Le serveur d'impression ne répond pas");
inline const QString kPrintInProgress =
    QStringLiteral("Une impression est déjà en cours : la fiche n'a pas été imprimée");

// The server took no job, or dropped it: %1 is one of the reasons below, or
// a platform's own.
inline const QString kRefused =
    QStringLiteral("Le serveur d'impression a refusé l'impression : %1");
inline constexpr const char* kPrinterFaultReason = "erreur de l'imprimante";
inline constexpr const char* kNotPossibleReason = "impression impossible sur cette imprimante";
inline constexpr const char* kJobCancelledReason = "tâche annulée";

}  // namespace kalimbra
