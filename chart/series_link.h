// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A series-to-series data link: the target takes the source's points when the
// link is made, and afterwards each clearing of the source clears it and each
// point added to the source is added to it with the same x, value, label and
// colour. The mirroring ends with the link or with either series. A series
// linked to itself is left alone.
#pragma once

#include <QObject>
#include <QPointer>

namespace kalimbra {

class BarSeries;

class SeriesLink : public QObject {
    Q_OBJECT

public:
    SeriesLink(BarSeries* source, BarSeries* target, QObject* parent = nullptr);

private:
    QPointer<BarSeries> m_target;
};

}  // namespace kalimbra
