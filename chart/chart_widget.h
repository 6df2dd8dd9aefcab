// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The chart widget: paints its series with the chart painter under its title,
// repaints when the series changes, takes no zoom or panning, and reports
// mouse presses to its owner; it takes every wheel turn, which never scrolls
// it.
// It opens no context menu and passes none on to its parent.
#pragma once

#include <QPointer>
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<BarSeries> m_series;
    QString m_title = QStringLiteral(" ");
    ChartStyle m_style;
};

}  // namespace kalimbra
