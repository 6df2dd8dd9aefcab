// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_report.h"

#include <utility>

#include "printsheet/print_messages.h"
#include "printsheet/printed_chart.h"

namespace kalimbra {

// Keeps the sheet's texts, bars and chart style, and hands a copy of them to one print job at a
// time. print() stores the texts and the failure handler and starts the job, whose finished signal
// comes back to printEnded, which calls the handler only on failure.
SheetReport::SheetReport(BarSeries* mainSeries, const RegionalSettings& settings,
                         PrintTimeLimits limits, QObject* parent)
    : QObject(parent),
      m_link(mainSeries, &m_bars),
      m_chartStyle(printedChartStyle(settings)),
      m_printJob(limits) {
    connect(&m_printJob, &SheetPrintJob::finished, this, &SheetReport::printEnded);
}

QString SheetReport::valueText(PatientField field) const {
    return QString::fromStdString(m_texts.*patientFields()[static_cast<std::size_t>(field)].text);
}

const BarSeries& SheetReport::bars() const {
    return m_bars;
}

SheetContent SheetReport::content() const {
    // Returned by value, so later changes to the texts or bars do not reach a print already
    // started.
    return {m_texts, m_bars.points(), m_chartStyle};
}

void SheetReport::print(const PatientSheet& sheet, PrintFailureHandler onFailure) {
    m_texts = sheet;
    if (m_printJob.isRunning()) {
        if (onFailure) {
            onFailure(kPrintInProgress);
        }
        return;
    }
    // Stored only after the running check, so that a refused call does not replace the handler of
    // the print under way.
    m_onFailure = std::move(onFailure);
    m_printJob.start(content());
}

bool SheetReport::isPrinting() const {
    return m_printJob.isRunning();
}

void SheetReport::printEnded(const PrintOutcome& outcome) {
    // Emptied before the call: the job is already free by now, so the handler may start a new
    // print, whose own handler must not be wiped afterwards.
    const PrintFailureHandler onFailure = std::exchange(m_onFailure, {});
    if (outcome.result == PrintOutcome::Result::Failed && onFailure) {
        onFailure(outcome.message);
    }
}

}  // namespace kalimbra
