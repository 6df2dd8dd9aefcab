#include "printsheet/impression.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include "printsheet/impression_design.h"
#include "printsheet/print_trace.h"
#include "printsheet/printed_chart.h"
#include "printsheet/sheet_printer.h"

namespace kalimbra {

TQuickReportImage::TQuickReportImage(BarSeries* mainSeries, const RegionalSettings& settings,
                                     QObject* parent)
    : QObject(parent), m_link(mainSeries, &m_series1), m_chartStyle(printedChartStyle(settings)) {
    // Before the first Print each value box holds its name, which no sheet shows.
    for (const ReportElement& element : reportDesign()) {
        if (element.kind == ReportKind::ValueLabel) {
            m_values.insert(QString::fromUtf8(element.name), QString::fromUtf8(element.text));
        }
    }
}

void TQuickReportImage::setValueText(const QString& box, const QString& text) {
    const auto value = m_values.find(box);
    if (value != m_values.end()) {
        *value = text;
    }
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

void TQuickReportImage::print() {
    if (m_busy) {
        return;
    }
    m_busy = true;
    const auto ready = qScopeGuard([this] { m_busy = false; });
    printOnDefaultPrinter();
}

void TQuickReportImage::printOnDefaultPrinter() {
    const std::unique_ptr<QPrinter> printer = openDefaultPrinter();
    if (!printer) {
        return;
    }
    setUpSheetJob(*printer);
    QPainter painter;
    beginSheetJob(painter, *printer);
    emit printStarted();
    paintSheet(painter, content());
    // The job goes to the print queue when the painter ends.
    painter.end();
    tracePrintDone();
}

}  // namespace kalimbra
