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

}  // namespace kalimbra
