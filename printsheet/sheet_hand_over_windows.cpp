// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hand-over on Windows: the sheet painted onto the default printer
// through Qt's print engine, which spools the page. Only finding the printer
// and opening its document can wait on a print server; once the document is
// open, painting the page and closing it are local, so a print given up by
// then is completed (Qt's engine cannot abort a document), and one given up
// before is never started. The engine reports a failure to open the
// document, not one to close it.
#include "printsheet/sheet_hand_over.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <atomic>

#include "printsheet/print_messages.h"
#include "printsheet/sheet_document.h"
#include "printsheet/sheet_painter.h"

namespace kalimbra {

struct SheetHandOver::Platform {
    explicit Platform(Clock::time_point deadline) : deadline(deadline) {}

    bool givenUp() const { return gaveUp || Clock::now() >= deadline; }

    const Clock::time_point deadline;
    std::atomic<bool> gaveUp = false;
};

namespace {

PrintOutcome failed(const QString& message) {
    return {PrintOutcome::Result::Failed, message, {}};
}

// A4 portrait in colour, one copy, under the sheet's name, painted from the
// paper's corner: Qt's engine places the origin at the margins less the
// printer's own, so the margins are none, not the printer's least.
bool setUpSheet(QPrinter& printer) {
    printer.setDocName(kSheetDocumentName);
    printer.setCopyCount(1);
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(true);
    return printer.isValid() && printer.setPageSize(QPageSize(QPageSize::A4)) &&
           printer.setPageOrientation(QPageLayout::Portrait) &&
           printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace

SheetHandOver::SheetHandOver(Clock::time_point deadline, Clock::duration)
    : m_platform(std::make_unique<Platform>(deadline)) {}

SheetHandOver::~SheetHandOver() = default;

PrintOutcome SheetHandOver::print(const SheetContent& content) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return failed(kNoPrinter);
    }
    // Never a plain QPrinter(): with no default it would take any printer.
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull()) {
        return failed(kNoDefaultPrinter);
    }
    QPrinter printer(destination, QPrinter::HighResolution);
    if (!setUpSheet(printer)) {
        return failed(kPrinterCannotBeOpened);
    }
    if (m_platform->givenUp()) {
        return failed(kNoAnswer);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return failed(kPrinterCannotBeOpened);
    }
    paintSheet(painter, content);
    if (!painter.end()) {
        return failed(kPrinterCannotBeOpened);
    }
    return {PrintOutcome::Result::HandedOver, {}, {}};
}

void SheetHandOver::giveUp() {
    m_platform->gaveUp = true;
}

// The spooler gives no job to cancel: a print given up in time never opens
// its document.
void SheetHandOver::cancel(const SubmittedJob&, Clock::time_point) {}

}  // namespace kalimbra
