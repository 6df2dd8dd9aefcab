// The print trace for the benchmarks: one line of the logging category
// "kalimbra.print" once a print job has been handed to the print queue. Off
// unless QT_LOGGING_RULES turns the category on.
#pragma once

namespace kalimbra {

// Kept out of line: an outside benchmark counts up to its return.
void tracePrintDone();

}  // namespace kalimbra
