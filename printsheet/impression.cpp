// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/impression.h"

#include <utility>

#include "printsheet/impression_design.h"
#include "printsheet/printed_chart.h"

namespace kalimbra {

TQuickReportImage::TQuickReportImage(BarSeries* mainSeries, const RegionalSettings& settings,
                                     PrintTimeLimits limits, QObject* parent)
    : QObject(parent),
      m_link(mainSeries, &m_series1),
      m_chartStyle(printedChartStyle(settings)),
      m_printJob(limits) {
    connect(&m_printJob, &SheetPrintJob::finished, this, &TQuickReportImage::printEnded);
    // Before the first Print each value box holds its name, which no sheet shows.
    for (const ReportElement& element : reportDesign()) {
        if (element.kind == ReportKind::ValueLabel) {
            m_values.insert(QString::fromUtf8(element.name), QString::fromUtf8(element.text));
        }
    }
}

void TQuickReportImage::setValueText(PatientField field, const QString& text) {
    m_values.insert(QString::fromUtf8(valueBoxOf(field).name), text);
}

QString TQuickReportImage::valueText(const QString& box) const {
    return m_values.value(box);
}

const BarSeries& TQuickReportImage::series1() const {
    return m_series1;
}

SheetContent TQuickReportImage::content() const {
    return {m_values, m_series1.points(), m_chartStyle};
}

void TQuickReportImage::print(PrintFailureHandler onFailure) {
    if (m_printJob.isRunning()) {
        return;
    }
    m_onFailure = std::move(onFailure);
    m_printJob.start(content());
}

bool TQuickReportImage::isPrinting() const {
    return m_printJob.isRunning();
}

void TQuickReportImage::printEnded(const PrintOutcome& outcome) {
    const PrintFailureHandler onFailure = std::exchange(m_onFailure, {});
    if (outcome.result == PrintOutcome::Result::Failed && onFailure) {
        onFailure(outcome.message);
    }
}

}  // namespace kalimbra
