#include "printsheet/sheet_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "components/report_form.h"

namespace kalimbra {

std::unique_ptr<QPrinter> openDefaultPrinter() {
    // The common case first: one query of the queues when a default exists.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        return std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        return nullptr;
    }
    throw EPrinterError("Aucune imprimante par défaut sélectionnée");
}

void setUpSheetJob(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
    // After the layout, which would reset it.
    printer.setFullPage(true);
    // A queue may default to grey, which would turn the mauve and yellow grey.
    printer.setColorMode(QPrinter::Color);
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    printer.setPaperSource(QPrinter::Auto);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    printer.setDocName(kSheetDocumentName);
}

void beginSheetJob(QPainter& painter, QPrinter& printer) {
    if (!printer.isValid() || !painter.begin(&printer)) {
        throw EPrinterError("Imprimante sélectionnée incorrecte");
    }
}

}  // namespace kalimbra
