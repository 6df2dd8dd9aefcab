// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/impression.h"

#include <utility>

#include "printsheet/print_messages.h"
#include "printsheet/printed_chart.h"

namespace kalimbra {

// m_link is built with the address of m_series1, so this object has to stay where it was built.
// The job reports its end through its finished signal, which printEnded() receives.
TQuickReportImage::TQuickReportImage(BarSeries* mainSeries, const RegionalSettings& settings,
                                     PrintTimeLimits limits, QObject* parent)
    : QObject(parent),
      m_link(mainSeries, &m_series1),
      m_chartStyle(printedChartStyle(settings)),
      m_printJob(limits) {
    connect(&m_printJob, &SheetPrintJob::finished, this, &TQuickReportImage::printEnded);
}

// The field's number indexes patientFields(), whose entry points to the matching member of
// m_texts, so that table must keep the order of PatientField.
QString TQuickReportImage::valueText(PatientField field) const {
    return QString::fromStdString(m_texts.*patientFields()[static_cast<std::size_t>(field)].text);
}

const BarSeries& TQuickReportImage::series1() const {
    return m_series1;
}

SheetContent TQuickReportImage::content() const {
    return {m_texts, m_series1.points(), m_chartStyle};
}

void TQuickReportImage::print(const PatientSheet& sheet, PrintFailureHandler onFailure) {
    m_texts = sheet;
    if (m_printJob.isRunning()) {
        if (onFailure) {
            onFailure(kPrintInProgress);
        }
        return;
    }
    // Stored after the running check, so that a refused second call leaves the first print's
    // handler in place, and before start(), so that it is there when the job ends.
    m_onFailure = std::move(onFailure);
    m_printJob.start(content());
}

bool TQuickReportImage::isPrinting() const {
    return m_printJob.isRunning();
}

void TQuickReportImage::printEnded(const PrintOutcome& outcome) {
    // Emptied before it is called, so that a new handler stored by a nested print() is not wiped
    // afterwards.
    const PrintFailureHandler onFailure = std::exchange(m_onFailure, {});
    if (outcome.result == PrintOutcome::Result::Failed && onFailure) {
        onFailure(outcome.message);
    }
}

}  // namespace kalimbra
