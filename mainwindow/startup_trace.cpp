/*
 * Logs one start-up line at info level, which the category's warning threshold mutes by default.
 */
#include "mainwindow/startup_trace.h"

#include <QLoggingCategory>

namespace kalimbra {

namespace {

Q_LOGGING_CATEGORY(startupCategory, "kalimbra.startup", QtWarningMsg)

}  // namespace

void traceStartupDone() {
    qCInfo(startupCategory) << "first paint after the first Compute done";
}

}  // namespace kalimbra
