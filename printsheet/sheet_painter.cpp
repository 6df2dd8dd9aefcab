// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_painter.h"

#include <QFont>
#include <QPainter>

#include "assessment/patient_field.h"
#include "chart/chart_painter.h"
#include "components/pictures/recorded_picture.h"
#include "printsheet/printed_chart.h"
#include "printsheet/sheet_report_design.h"
#include "printsheet/text_fitting.h"

namespace kalimbra {
namespace {

// Paints the sheet in page millimetres. paintSheet scales the painter once, then paintElement
// sends each design element, in table order, to the helper for its kind. Helpers that change the
// painter's state restore it afterwards, so every element starts from the same millimetre
// transform. Value texts, bars and chart style come from the SheetContent, while boxes and fonts
// come from the design table.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerPoint = 25.4 / 72;

// The font as the painter draws it in a coordinate system of points, so that
// any point size is exact; unhinted, so that glyphs keep their design widths.
QFont drawingFont(const DesignFont& font) {
    QFont drawing(QString::fromUtf8(font.family));
    // Set in pixels because paintText scales the painter so that one unit is one point: size 12
    // comes out as 12 points at any device resolution.
    drawing.setPixelSize(font.size);
    drawing.setBold(font.bold);
    drawing.setHintingPreference(QFont::PreferNoHinting);
    return drawing;
}

// A value box prints the line that fits it; a fixed text is printed whole, as
// the title's box is sized to its text.
QString printedLine(const ReportElement& element, const SheetContent& content) {
    if (element.kind != ReportKind::ValueLabel) {
        return QString::fromUtf8(element.text);
    }
    // The field's number indexes patientFields(), whose entry holds a member pointer into the
    // texts, so the enum's order and that table must agree.
    const std::string& text =
        content.texts.*patientFields()[static_cast<std::size_t>(element.field)].text;
    // Width and font are both in 96 dpi pixels here, so where a value is cut does not depend on
    // the output device.
    return fitLine(QString::fromStdString(text), element.widthPixels, fittingFont(element.font));
}

void paintText(QPainter& painter, const ReportElement& element, const QString& line) {
    // Filled before the empty check, so that an empty value still gets its box's background.
    painter.fillRect(element.box, QColor::fromRgba(element.background));
    if (line.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(element.box.topLeft());
    painter.scale(kMillimetresPerPoint, kMillimetresPerPoint);
    painter.setFont(drawingFont(element.font));
    painter.setPen(QColor::fromRgba(element.colour));
    // The box converted to points, as the painter is now scaled: a width of 53.18 mm becomes 53.18
    // / (25.4 / 72), about 150.7.
    const QRectF box(0, 0, element.box.width() / kMillimetresPerPoint,
                     element.box.height() / kMillimetresPerPoint);
    // The line was fitted with another font setup than the one drawn, so glyphs may reach slightly
    // past the box; without TextDontClip they would be cut.
    painter.drawText(box, element.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     line);
    painter.restore();
}

void paintRule(QPainter& painter, const ReportElement& element) {
    painter.save();
    // Width 0 gives a cosmetic pen, one device pixel wide at any scale, so the outline barely
    // thickens the bar.
    painter.setPen(QPen(QColor::fromRgba(element.colour), 0));
    painter.setBrush(QColor::fromRgba(element.colour));
    painter.drawRect(element.box);
    painter.restore();
}

void paintPicture(QPainter& painter, const ReportElement& element) {
    const RecordedPicture picture(QString::fromUtf8(element.text));
    painter.save();
    // Intersecting keeps a clip the caller has set. Centring does not shrink the picture, so one
    // larger than its box is cut at the edges.
    painter.setClipRect(element.box, Qt::IntersectClip);
    picture.paint(painter, centredPictureBox(element.box, element.pictureSize));
    painter.restore();
}

void paintChartBox(QPainter& painter, const ReportElement& element, const SheetContent& content) {
    const QRectF layout(QPointF(0, 0), QSizeF(kChartLayoutPixels));
    painter.save();
    painter.setClipRect(element.box, Qt::IntersectClip);
    painter.translate(element.box.topLeft());
    // Each axis has its own factor, so the layout fills the box exactly, stretched if their
    // proportions differ.
    painter.scale(element.box.width() / layout.width(), element.box.height() / layout.height());
    paintChart(painter, layout, content.chartStyle, content.bars, kPrintedChartTitle);
    painter.restore();
}

void paintElement(QPainter& painter, const ReportElement& element, const SheetContent& content) {
    switch (element.kind) {
        case ReportKind::Picture:
            paintPicture(painter, element);
            break;
        case ReportKind::Rule:
            paintRule(painter, element);
            break;
        case ReportKind::Label:
        case ReportKind::ValueLabel:
            paintText(painter, element, printedLine(element, content));
            break;
        case ReportKind::Chart:
            paintChartBox(painter, element, content);
            break;
        case ReportKind::RichText:
            // Bound to no text: the remarks area stays blank on paper.
            break;
    }
}

}  // namespace

QFont fittingFont(const DesignFont& font) {
    QFont fitting(QString::fromUtf8(font.family));
    // Points to whole pixels at 96 dpi: 12 gives 16, 24 gives 32, and 20 gives 26.67, rounded to
    // 27.
    fitting.setPixelSize(qRound(font.size * 96 / 72.0));
    fitting.setBold(font.bold);
    return fitting;
}

void paintSheet(QPainter& painter, const SheetContent& content) {
    const QPaintDevice* device = painter.device();
    painter.save();
    // Device units per millimetre, for each axis separately: at 1200 dpi, 1200 / 25.4 is about
    // 47.24.
    painter.scale(device->logicalDpiX() / kMillimetresPerInch,
                  device->logicalDpiY() / kMillimetresPerInch);
    // Has to come before the elements, as it would cover those already painted.
    painter.fillRect(kDetailBandMm, QColor::fromRgba(DesignColour::kWhite));
    for (const ReportElement& element : reportDesign()) {
        paintElement(painter, element, content);
    }
    painter.restore();
}

}  // namespace kalimbra
