// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "chart/bar_series.h"
#include "chart/chart_painter.h"
#include "chart/mark_text.h"

namespace kalimbra {

namespace {

// What a screen reader says of the bars: each label with its value box's text.
QString barsDescription(const BarSeries* series, const ChartStyle& style) {
    QStringList bars;
    if (series != nullptr) {
        for (const BarPoint& point : series->points()) {
            bars << point.label + QStringLiteral(" : ") +
                        markText(point.value, style.decimalSeparator, style.thousandsSeparator);
        }
    }
    // A null series and a series without points both give "Aucune barre". Two bars are joined as
    // "A : 1 ; B : 2".
    return bars.isEmpty() ? QStringLiteral("Aucune barre") : bars.join(QStringLiteral(" ; "));
}

}  // namespace

ChartWidget::ChartWidget(BarSeries* series, QWidget* parent) : QWidget(parent), m_series(series) {
    // Qt no longer clears the background before paintEvent, so paintChart has to cover the whole
    // of rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(QStringLiteral("Graphique du poids"));
    setAccessibleDescription(barsDescription(series, m_style));
    if (series != nullptr) {
        // Reads m_series, not the constructor's pointer, because the QPointer turns null when the
        // series is destroyed. The whole description is rebuilt on each signal.
        const auto changed = [this] {
            setAccessibleDescription(barsDescription(m_series, m_style));
            update();
        };
        connect(series, &BarSeries::cleared, this, changed);
        connect(series, &BarSeries::pointAdded, this, changed);
    }
}

BarSeries* ChartWidget::series() const {
    return m_series;
}

void ChartWidget::setTitle(const QString& title) {
    if (title != m_title) {
        m_title = title;
        update();
    }
}

QString ChartWidget::title() const {
    return m_title;
}

void ChartWidget::setChartStyle(const ChartStyle& style) {
    m_style = style;
    // The description holds numbers written with the style's separators, so a new style makes the
    // old text stale.
    setAccessibleDescription(barsDescription(m_series, m_style));
    update();
}

const ChartStyle& ChartWidget::chartStyle() const {
    return m_style;
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Once the series is gone, an empty list is painted in its place, still with style and title.
    paintChart(painter, rect(), m_style, m_series ? m_series->points() : QList<BarPoint>(),
               m_title);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps the press from going on to the parent widget; the owner learns of it through
    // the signal.
    event->accept();
    emit mousePressed();
}

void ChartWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
}

}  // namespace kalimbra
