// The start-up trace for the benchmarks: one line of the logging category
// "kalimbra.startup" once the main window's first paint after the first
// Compute has ended. Off unless QT_LOGGING_RULES turns the category on.
#pragma once

namespace kalimbra {

// Kept out of line: an outside benchmark counts up to its return.
void traceStartupDone();

}  // namespace kalimbra
