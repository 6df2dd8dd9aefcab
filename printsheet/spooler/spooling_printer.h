// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: a Windows printer whose document's end is known.
//
// This header: a QPrinter on Qt's Windows print engine, for one document,
// that closes it with the spooler's answer kept, or abandons it. Qt's own
// engine ends every document with EndPage and EndDoc whatever they return,
// and cannot abort one. Windows only.
#pragma once

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace kalimbra {

class SpoolingPrintEngine;

class SpoolingPrinter final : public QPrinter {
public:
    explicit SpoolingPrinter(const QPrinterInfo& destination);
    ~SpoolingPrinter() override;
    SpoolingPrinter(const SpoolingPrinter&) = delete;
    SpoolingPrinter& operator=(const SpoolingPrinter&) = delete;

    // The painter's end() then aborts the document (AbortDoc) instead of
    // closing it.
    void abandonDocument();
    // After the painter's end(): the spooler took the closed document.
    bool documentClosed() const;

private:
    // Gone before QPrinter's destructor runs, which neither deletes nor uses
    // engines given to setEngines().
    std::unique_ptr<SpoolingPrintEngine> m_engine;
};

}  // namespace kalimbra
