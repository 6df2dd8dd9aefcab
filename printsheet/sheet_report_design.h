// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The printed sheet: the printed sheet's design.
//
// This header: the sheet as one table in millimetres from the top-left corner
// of the A4 page (x to the right, y downwards): every element of the content
// block with its kind, box, font, colours and text, in drawing order. The
// sheet painter draws from it; the design test walks the same rows.
#pragma once

#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QSizeF>
#include <span>

#include "assessment/patient_field.h"
#include "components/design/design_row.h"

namespace kalimbra {

enum class ReportKind {
    Picture,     // an SVG drawn at its natural size, centred in the box, clipped to it
    Rule,        // a filled rectangle, fill and outline in `colour`
    Label,       // a fixed text
    ValueLabel,  // a text copied from the main window at each Print
    Chart,       // the weight chart
    RichText,    // the remarks area, always blank on paper
};

struct ReportElement {
    const char* name = nullptr;
    ReportKind kind = ReportKind::Label;
    QRectF box{};  // millimetres
    // A text box's width in pixels at 96 dpi, which the text fitting compares
    // with: its width in millimetres, rounded.
    int widthPixels = 0;
    // A label's fixed text, a picture's resource; none for a value box.
    const char* text = "";
    DesignFont font{};                       // sizes in points
    QRgb colour = DesignColour::kBlack;      // text, or a rule's fill
    QRgb background = DesignColour::kWhite;  // a text box's opaque background
    Qt::Alignment alignment = Qt::AlignLeft;
    QSize pictureSize{};   // a picture's own size in pixels at 96 dpi
    PatientField field{};  // the field a value box shows
};

inline constexpr QSizeF kPageSizeMm{210, 297};
// The content block, white, which runs 9.28 mm into the bottom margin.
inline constexpr QRectF kDetailBandMm{10, 10, 189.97, 286.28};
inline constexpr double kPageMarginMm = 10;
// The chart is laid out at this size in pixels and scaled into its box.
inline constexpr QSize kChartLayoutPixels{457, 337};

std::span<const ReportElement> reportDesign();

// The element with that object name, or nullptr.
const ReportElement* findReportElement(const char* name);

// Where a picture of `pictureSize` pixels at 96 dpi lies, centred in `box` (mm).
QRectF centredPictureBox(const QRectF& box, QSize pictureSize);

constexpr double millimetresFromPixels(double pixels) {
    return pixels * 25.4 / 96;
}

// A length in millimetres as whole pixels at 96 dpi, rounded to the nearest.
constexpr int pixelsFromMillimetres(double millimetres) {
    return static_cast<int>(millimetres * 96 / 25.4 + 0.5);
}

}  // namespace kalimbra
