// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/main_window_builder.h"

#include "chart/chart_widget.h"
#include "mainwindow/main_window_design.h"
#include "mainwindow/summary_field.h"

namespace kalimbra {

// Feeds the main window's table to the shared design builder and supplies a maker for the chart
// and summary. The form's font is set first, and the tab order last, once the named controls
// exist.
BuiltDesign buildMainWindowDesign(QWidget* form, const RegionalSettings& settings,
                                  BarSeries* series) {
    form->setFont(fontOf(kFieldFont));
    // Only Chart is tested; any other kind handed to this maker becomes a SummaryField.
    const auto makeOwnControl = [series](const DesignRow& row, QWidget* window) -> QWidget* {
        if (row.kind == DesignKind::Chart) {
            return new ChartWidget(series, window);
        }
        auto* summary = new SummaryField(window);
        summary->setSummary(QString::fromUtf8(row.text));
        return summary;
    };
    BuiltDesign built = buildDesign(form, mainWindowDesign(), makeOwnControl, settings);
    built.setTabOrder(mainWindowTabOrder());
    return built;
}

}  // namespace kalimbra
