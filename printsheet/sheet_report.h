// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: its report, the one-page A4 sheet that the Print
// command fills and prints on the default printer. It is never shown. It may
// use the components and the chart.
#pragma once

#include <QObject>
#include <QString>

#include "assessment/patient_field.h"
#include "chart/bar_series.h"
#include "chart/chart_style.h"
#include "chart/series_link.h"
#include "components/report_form.h"
#include "components/texts/regional_settings.h"
#include "printsheet/sheet_painter.h"
#include "printsheet/sheet_print_job.h"

namespace kalimbra {

class SheetReport : public QObject, public ReportForm {
    Q_OBJECT

public:
    // The report's own series follows `mainSeries` from now on.
    SheetReport(BarSeries* mainSeries, const RegionalSettings& settings,
                PrintTimeLimits limits = {}, QObject* parent = nullptr);

    // The texts are taken also while a print of the sheet is under way, which
    // then prints nothing more and tells `onFailure` so at once. The sheet
    // printed is the one of this moment.
    // The report is ready again once the print has ended, also when it failed.
    void print(const PatientSheet& sheet, PrintFailureHandler onFailure) override;
    bool isPrinting() const;

    // The text the value box of `field` holds: that of the last Print.
    QString valueText(PatientField field) const;
    const BarSeries& bars() const;
    // What the next sheet prints.
    SheetContent content() const;

private:
    void printEnded(const PrintOutcome& outcome);

    BarSeries m_bars;
    SeriesLink m_link;
    ChartStyle m_chartStyle;
    PatientSheet m_texts;
    SheetPrintJob m_printJob;
    PrintFailureHandler m_onFailure;
};

}  // namespace kalimbra
