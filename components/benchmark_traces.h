// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The traces for the benchmarks, each one line of its logging category, off
// unless QT_LOGGING_RULES turns it on: "kalimbra.startup" once the main
// window's first paint after the first Compute has ended, "kalimbra.print"
// once a print job has been handed to the print queue (from the print's
// worker thread).
#pragma once

namespace kalimbra {

// Kept out of line: an outside benchmark counts up to their return.
void traceStartupDone();
void tracePrintDone();

}  // namespace kalimbra
