/*
 * Writes one info line per handed-over print, below the category's default warning level.
 */
#include "printsheet/print_trace.h"

#include <QLoggingCategory>

namespace kalimbra {

namespace {

Q_LOGGING_CATEGORY(printCategory, "kalimbra.print", QtWarningMsg)

}  // namespace

void tracePrintDone() {
    qCInfo(printCategory) << "print job handed to the queue";
}

}  // namespace kalimbra
