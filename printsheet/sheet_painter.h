// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the sheet painter.
//
// This header: draws the whole sheet on any paint device through a
// millimetre-to-device transform: the content block's white background, then
// every element of the design at its place: each text on its box's opaque
// background as one line from the box's top edge, a value shortened by the
// text-fitting rule, a fixed text whole.
#pragma once

#include <QList>
#include <QString>

#include "assessment/patient_sheet.h"
#include "chart/bar_series.h"
#include "chart/chart_style.h"

class QFont;
class QPainter;

namespace kalimbra {

struct DesignFont;

// What one sheet prints: the texts of the patient's fields, each in the
// value box that names its field, and the chart's bars.
struct SheetContent {
    PatientSheet texts;
    QList<BarPoint> bars;
    ChartStyle chartStyle;
};

// `painter` is active on a device whose (0, 0) is the page's top-left corner.
void paintSheet(QPainter& painter, const SheetContent& content);

// A box's font as the text fitting measures it: in pixels at 96 dpi.
QFont fittingFont(const DesignFont& font);

}  // namespace kalimbra
