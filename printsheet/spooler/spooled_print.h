// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: one sheet through the Windows spooler.
//
// This header: the hand-over's dialogue with the spooler around the one
// document the sheet is painted into. The printer must be there and not
// paused, offline or in error before anything is sent; the job that opening
// the document creates is found in the printer's queue; the spooler must
// take the closed document, and its job must then have left the queue or
// wait there in no error. A print given up before its document is closed
// abandons it, so that the spooler drops it; a job known to the spooler is
// reported with the outcome, so that one given up later or in error can be
// deleted. Windows only; it blocks.
#pragma once

#include <QString>
#include <functional>

#include "printsheet/print_outcome.h"
#include "printsheet/spooler/print_spooler.h"

namespace kalimbra {

// What Qt's print engine does with the sheet on the printer's device context.
class SheetSpooling {
public:
    SheetSpooling() = default;
    virtual ~SheetSpooling() = default;
    SheetSpooling(const SheetSpooling&) = delete;
    SheetSpooling& operator=(const SheetSpooling&) = delete;

    // StartDoc and StartPage: the spooler creates the job.
    virtual bool open() = 0;
    // The page painted, then EndPage and EndDoc: whether the spooler took it.
    virtual bool close() = 0;
    // AbortDoc: the spooler drops the document.
    virtual void abandon() = 0;
};

// `givenUp` says, at any moment, whether the print is given up.
PrintOutcome spoolSheet(PrintSpooler& spooler, const QString& printer, SheetSpooling& document,
                        const std::function<bool()>& givenUp);

}  // namespace kalimbra
