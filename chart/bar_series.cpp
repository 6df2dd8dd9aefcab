// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/bar_series.h"

namespace kalimbra {

// Holds the points in the order they arrive and emits each signal after the list has changed, so a
// directly connected slot that calls points() sees the new state.
BarSeries::BarSeries(QObject* parent) : QObject(parent) {}

void BarSeries::clear() {
    m_points.clear();
    emit cleared();
}

void BarSeries::add(double value, const QString& label, const QColor& colour) {
    addPoint({static_cast<double>(m_points.size()), value, label, colour});
}

void BarSeries::addPoint(const BarPoint& point) {
    m_points.append(point);
    emit pointAdded(point);
}

const QList<BarPoint>& BarSeries::points() const {
    return m_points;
}

}  // namespace kalimbra
