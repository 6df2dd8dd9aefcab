// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the sheet as a print document.
//
// This header: the sheet painted into a one-page A4 portrait PDF in memory,
// the full page with no margins, titled with the document name the print
// queue shows. It touches no printer, so it may run on any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace kalimbra {

struct SheetContent;

inline const QString kSheetDocumentName = QStringLiteral(" Aperçu avant impression");

// Empty when the page could not be painted.
QByteArray sheetPdf(const SheetContent& content);

}  // namespace kalimbra
