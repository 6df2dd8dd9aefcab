#include "chart/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "chart/bar_series.h"
#include "chart/chart_painter.h"

namespace kalimbra {

ChartWidget::ChartWidget(BarSeries* series, QWidget* parent) : QWidget(parent), m_series(series) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(QStringLiteral("Graphique du poids"));
    if (series != nullptr) {
        connect(series, &BarSeries::cleared, this, [this] { update(); });
        connect(series, &BarSeries::pointAdded, this, [this] { update(); });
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
    update();
}

const ChartStyle& ChartWidget::chartStyle() const {
    return m_style;
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect(), m_style, m_series ? m_series->points() : QList<BarPoint>(),
               m_title);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed();
}

void ChartWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    emit wheelTurned();
}

}  // namespace kalimbra
