// Unit Impression: the print job.
//
// This header: the sheet's print job on the system's default printer, never
// on Qt's fallback of the first queue: A4 portrait whatever the printer's
// paper, the full page, in colour, one copy, all pages, automatic paper
// source, and the document name the print queue shows.
#pragma once

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace kalimbra {

inline const QString kSheetDocumentName = QStringLiteral(" Aperçu avant impression");

// The default printer in high resolution; null when the system has no
// printer. Throws EPrinterError when it has printers but no default.
std::unique_ptr<QPrinter> openDefaultPrinter();

// Gives the job the sheet's settings.
void setUpSheetJob(QPrinter& printer);

// Opens the job and its first page; throws EPrinterError when the printer
// cannot be opened.
void beginSheetJob(QPainter& painter, QPrinter& printer);

}  // namespace kalimbra
