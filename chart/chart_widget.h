// The chart widget: paints its series with the chart painter under its title,
// repaints when the series changes, takes no zoom or panning, and reports
// mouse presses and wheel turns to its owner (the wheel never scrolls it).
#pragma once

#include <QString>
#include <QWidget>

#include "chart/chart_style.h"

namespace kalimbra {

class BarSeries;

class ChartWidget : public QWidget {
    Q_OBJECT

public:
    ChartWidget(BarSeries* series, QWidget* parent = nullptr);

    BarSeries* series() const;
    void setTitle(const QString& title);
    QString title() const;
    void setChartStyle(const ChartStyle& style);
    const ChartStyle& chartStyle() const;

signals:
    // Any button, anywhere on the chart.
    void mousePressed();
    // Emitted for every turn that reaches the chart; the turn is always taken.
    void wheelTurned();
};

}  // namespace kalimbra
