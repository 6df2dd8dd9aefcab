// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The weight chart: the bar series and its link, the chart painter shared by
// the window and the printed sheet, and the chart widget. It may use Qt; it
// knows nothing of the application's windows or of the assessment.
//
// This header: a bar series, an ordered list of points kept in the order they
// were added (neither values nor labels are sorted). Observers follow it
// through its signals.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace kalimbra {

struct BarPoint {
    double x;  // the position: 0 for the first point added, 1 for the second, ...
    double value;
    QString label;
    QColor colour;  // an invalid colour draws in the chart's series colour

    friend bool operator==(const BarPoint&, const BarPoint&) = default;
};

class BarSeries : public QObject {
    Q_OBJECT

public:
    explicit BarSeries(QObject* parent = nullptr);

    void clear();
    // Appends a point at the next position, the number of points held.
    void add(double value, const QString& label, const QColor& colour);
    // Appends a point with its own position, as a linked series mirrors it.
    void addPoint(const BarPoint& point);

    const QList<BarPoint>& points() const;

signals:
    void cleared();
    void pointAdded(const kalimbra::BarPoint& point);

private:
    QList<BarPoint> m_points;
};

}  // namespace kalimbra
