// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "chart/series_link.h"

#include "chart/bar_series.h"

namespace kalimbra {

// Copies the source's points into the target, then replays the source's signals on it. Null or
// identical ends leave the link without any connection.
SeriesLink::SeriesLink(BarSeries* source, BarSeries* target, QObject* parent)
    : QObject(parent), m_target(target) {
    if (source == nullptr || target == nullptr || source == target) {
        return;
    }
    target->clear();
    for (const BarPoint& point : source->points()) {
        target->addPoint(point);
    }
    connect(source, &BarSeries::cleared, this, [this] {
        // The connection hangs on the source and the link, so the target may be destroyed first;
        // m_target is then null.
        if (m_target) {
            m_target->clear();
        }
    });
    connect(source, &BarSeries::pointAdded, this, [this](const BarPoint& point) {
        if (m_target) {
            m_target->addPoint(point);
        }
    });
}

}  // namespace kalimbra
