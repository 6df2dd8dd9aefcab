// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/benchmark_traces.h"

#include <QLoggingCategory>

namespace kalimbra {

namespace {

// Writes one info line per milestone to its own category; the QtWarningMsg threshold keeps info
// off by default, and qCInfo then skips building the message.
Q_LOGGING_CATEGORY(startupCategory, "kalimbra.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(printCategory, "kalimbra.print", QtWarningMsg)

}  // namespace

void traceStartupDone() {
    qCInfo(startupCategory) << "first paint after the first Compute done";
}

void tracePrintDone() {
    qCInfo(printCategory) << "print job handed to the queue";
}

}  // namespace kalimbra
