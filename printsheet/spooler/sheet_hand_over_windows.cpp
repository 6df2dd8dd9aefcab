// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The hand-over on Windows: the sheet painted onto the default printer
// through Qt's print engine, which spools the page, with the spooler asked
// before and after (spooled_print.h). Finding the printer, opening its
// document and closing it may each wait on a print server: a print given up
// before its document is closed abandons it, and one given up later has its
// job deleted by cancel().
#include "printsheet/sheet_hand_over.h"

#include <QPainter>
#include <QPrinterInfo>
#include <atomic>

#include "printsheet/print_messages.h"
#include "printsheet/sheet_document.h"
#include "printsheet/sheet_painter.h"
#include "printsheet/spooler/print_spooler.h"
#include "printsheet/spooler/spooled_print.h"
#include "printsheet/spooler/spooling_printer.h"

namespace kalimbra {

struct SheetHandOver::Platform {
    explicit Platform(Clock::time_point deadline) : deadline(deadline) {}

    bool givenUp() const { return gaveUp || Clock::now() >= deadline; }

    const Clock::time_point deadline;
    std::atomic<bool> gaveUp = false;
    const std::unique_ptr<PrintSpooler> spooler = systemPrintSpooler();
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

// The sheet's one page, painted when its document is closed.
class PaintedSheet final : public SheetSpooling {
public:
    PaintedSheet(SpoolingPrinter& printer, const SheetContent& content)
        : m_printer(printer), m_content(content) {}
    ~PaintedSheet() override {
        if (m_painter.isActive()) {
            abandon();
        }
    }

    bool open() override { return m_painter.begin(&m_printer); }
    bool close() override {
        paintSheet(m_painter, m_content);
        m_painter.end();
        return m_printer.documentClosed();
    }
    void abandon() override {
        m_printer.abandonDocument();
        m_painter.end();
    }

private:
    SpoolingPrinter& m_printer;
    const SheetContent& m_content;
    QPainter m_painter;
};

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
    SpoolingPrinter printer(destination);
    if (!setUpSheet(printer)) {
        return failed(kPrinterCannotBeOpened);
    }
    PaintedSheet sheet(printer, content);
    return spoolSheet(*m_platform->spooler, destination.printerName(), sheet,
                      [this] { return m_platform->givenUp(); });
}

void SheetHandOver::giveUp() {
    m_platform->gaveUp = true;
}

// Deleting a job does not wait on the print server's answer to the document.
void SheetHandOver::cancel(const SubmittedJob& job, Clock::time_point) {
    m_platform->spooler->deleteJob(QString::fromUtf8(job.queue), job.id);
}

}  // namespace kalimbra
