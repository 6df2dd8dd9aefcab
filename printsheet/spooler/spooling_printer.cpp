// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/spooler/spooling_printer.h"

#include <QtPrintSupport/private/qprintengine_win_p.h>

namespace kalimbra {

// Qt's engine, but for its end(): Qt's paints the page's translucent parts
// (QAlphaPaintEngine's second pass), then calls EndPage and EndDoc and only
// warns when they fail. This one does the same with their results kept, and
// leaves out Qt's readying of the engine for a next document.
class SpoolingPrintEngine final : public QWin32PrintEngine {
public:
    explicit SpoolingPrintEngine(const QString& printer)
        : QWin32PrintEngine(QPrinter::HighResolution, printer) {}

    bool end() override {
        QAlphaPaintEngine::end();
        if (!continueCall()) {
            return true;
        }
        const HDC dc = getDC();
        if (!m_abandoned && EndPage(dc) > 0 && EndDoc(dc) > 0) {
            m_closed = true;
        } else {
            AbortDoc(dc);
        }
        return true;
    }

    void abandon() { m_abandoned = true; }
    bool closed() const { return m_closed; }

private:
    bool m_abandoned = false;
    bool m_closed = false;
};

SpoolingPrinter::SpoolingPrinter(const QPrinterInfo& destination)
    : QPrinter(destination, QPrinter::HighResolution),
      m_engine(std::make_unique<SpoolingPrintEngine>(destination.printerName())) {
    setEngines(m_engine.get(), m_engine.get());
}

SpoolingPrinter::~SpoolingPrinter() = default;

void SpoolingPrinter::abandonDocument() {
    m_engine->abandon();
}

bool SpoolingPrinter::documentClosed() const {
    return m_engine->closed();
}

}  // namespace kalimbra
