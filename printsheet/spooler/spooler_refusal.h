// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: what the user reads when the Windows spooler cannot print
// the sheet.
//
// This header: the French message for what the spooler says of the printer
// before the sheet is sent, of the document it would not take, and of the
// job once it has it; empty where nothing stands in the way. Only the states
// that stop a print count: a printer that is busy, out of paper or waiting
// for the user keeps its job in the queue until it can print it, as the
// spooler shows the user. Windows only.
#pragma once

#include <QString>
#include <optional>

#include "printsheet/spooler/print_spooler.h"

namespace kalimbra {

// Before the document: why `printer`, in `state`, is not to be sent the
// sheet; none when the spooler does not know the printer.
QString printerRefusal(const std::optional<SpooledPrinter>& state, const QString& printer);

// The spooler did not take the document (EndDoc failed); `state` is what it
// says of the printer since.
QString documentRefusal(const std::optional<SpooledPrinter>& state, const QString& printer);

// After the document: why the job of `status` in the queue of `printer` will
// not print.
QString jobRefusal(quint32 status, const QString& printer);

}  // namespace kalimbra
