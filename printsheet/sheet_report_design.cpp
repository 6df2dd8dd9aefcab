// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/sheet_report_design.h"

#include <cstring>

#include "kalimbra_version.h"

namespace kalimbra {
namespace {

using Kind = ReportKind;
using Field = PatientField;
using namespace DesignColour;

// Holds the sheet's layout as a compile-time table of elements, placed in millimetres from the
// page's top-left corner. Small constexpr builders turn a name, a position and a text into a
// ReportElement, filling in the shared columns, widths and fonts. The build itself checks that the
// table covers the patient's fields. At run time the painter walks the table in order, elements
// can be looked up by name, and pictures are centred in their boxes.
constexpr DesignFont kText{"Arial", 12, false};
constexpr DesignFont kValue{"Arial", 12, true};

// The three columns of the rows, and the sheet's width between the rules.
constexpr double kCaptionX = 62.92;
constexpr double kValueX = 134.88;
constexpr double kUnitX = 156.05;
constexpr double kCaptionWidth = 53.18;
constexpr double kUnitWidth = 19.31;
constexpr double kCaptionHeight = 5.03;
constexpr double kValueHeight = 5.29;
// Ends at 134.88 + 53.18 = 188.06 mm, past the start of the unit column at 156.05, so it suits
// only rows without a unit.
constexpr double kWideValue = 53.18;
// Ends at 134.88 + 17.20 = 152.08 mm, which leaves 3.97 mm before the unit.
constexpr double kShortValue = 17.20;
constexpr double kSheetX = 56.57;
// The right edge lies at 56.57 + 135.73 = 192.30 mm, within the 210 mm of an A4 page.
constexpr double kSheetWidth = 135.73;

// The base of the other text builders. widthPixels is derived from the box here, so code that
// changes the box of a finished element must also set widthPixels again, or values would be fitted
// to the old width.
constexpr ReportElement textBox(const char* name, QRectF box, const char* text, DesignFont font,
                                Qt::Alignment alignment = Qt::AlignLeft) {
    return {.name = name,
            .kind = Kind::Label,
            .box = box,
            .widthPixels = pixelsFromMillimetres(box.width()),
            .text = text,
            .font = font,
            .alignment = alignment};
}

// A line of the sheet's width, its text centred.
constexpr ReportElement centred(const char* name, double y, double height, const char* text,
                                DesignFont font) {
    return textBox(name, {kSheetX, y, kSheetWidth, height}, text, font, Qt::AlignHCenter);
}

constexpr ReportElement rule(const char* name, double y) {
    // Needs no text or font, as paintRule reads only the box and the colour, which it uses for
    // both outline and filling.
    return {
        .name = name, .kind = Kind::Rule, .box = {kSheetX, y, kSheetWidth, 0.53}, .colour = kGrey};
}

constexpr ReportElement caption(const char* name, double y, const char* text) {
    return textBox(name, {kCaptionX, y, kCaptionWidth, kCaptionHeight}, text, kText);
}

constexpr ReportElement value(const char* name, PatientField field, double y, double width) {
    ReportElement value = textBox(name, {kValueX, y, width, kValueHeight}, "", kValue);
    // Starts as a label with an empty text; the kind set here makes printedLine read the patient's
    // field instead of that text.
    value.kind = Kind::ValueLabel;
    value.field = field;
    return value;
}

constexpr ReportElement unit(const char* name, double y, const char* text) {
    return textBox(name, {kUnitX, y, kUnitWidth, kValueHeight}, text, kText);
}

constexpr ReportElement remarksTitle(const char* name, double y, const char* text) {
    ReportElement title = centred(name, y, 9.00, text, {"Arial", 20, false});
    // Set after the build, as centred() takes no colours and leaves the element's defaults.
    title.colour = kWhite;
    title.background = kMauve;
    return title;
}

constexpr ReportElement element(const char* name, ReportKind kind, QRectF box) {
    return {.name = name, .kind = kind, .box = box};
}

constexpr ReportElement picture(const char* name, QRectF box, const char* resource, QSize size) {
    // The text member carries the resource path, which paintPicture opens. The size is in pixels
    // and decides how large the picture is drawn, while the box only centres and clips it.
    return {.name = name, .kind = Kind::Picture, .box = box, .text = resource, .pictureSize = size};
}

// clang-format off
constexpr ReportElement kElements[] = {
    // frame
    picture("QRImage1", {10.00, 10.00, 37.57, 285.49}, ":/pictures/print_strip.picture", {140, 1044}),
    rule("QRShape3", 18.47),
    textBox("QRLabel1", {86.46, 20.58, 76.73, 9.79}, "Calcul du poids idéal", {"Arial", 24, false}, Qt::AlignHCenter),
    rule("QRShape1", 31.70),
    element("QRChart1", Kind::Chart, {65.03, 75.62, 120.91, 89.16}),
    remarksTitle("QRLabel19", 208.70, "Remarques"),
    element("QRRichText1", Kind::RichText, {kSheetX, 225.90, kSheetWidth, 41.80}),
    centred("QRLabel11", 274.32, kCaptionHeight, "Logiciel conçu par le Dr Claire Fontaine", kText),
    centred("QRLabel13", 279.88, kCaptionHeight, "KALIMBRA version " KALIMBRA_VERSION, kText),

    // identity rows
    caption("QRLabel14", 41.49, "Nom"),
    value("QRLabel2", Field::Name, 41.49, kWideValue),
    caption("QRLabel15", 47.84, "Prénom"),
    value("QRLabel3", Field::FirstName, 47.84, kWideValue),
    caption("QRLabel26", 54.19, "Sexe"),
    value("QRLabel6", Field::Sex, 54.19, 40.48),
    caption("QRLabel16", 60.54, "Date de naissance"),
    value("QRLabel4", Field::BirthDate, 60.54, kWideValue),
    caption("QRLabel17", 66.89, "Date de l' examen"),
    value("QRLabel5", Field::ExamDate, 66.89, kWideValue),

    // measurement rows
    caption("QRLabel21", 168.49, "Taille"),
    value("QRLabel7", Field::Height, 168.49, kShortValue),
    unit("QRLabel28", 168.49, "cm"),
    caption("QRLabel27", 174.84, "Poids actuel"),
    value("QRLabel8", Field::Weight, 174.84, kShortValue),
    unit("QRLabel29", 174.84, "kg"),
    caption("QRLabel22", 181.19, "Poids idéal"),
    value("QRLabel10", Field::IdealWeight, 181.19, kShortValue),
    unit("QRLabel30", 181.19, "kg"),
    caption("QRLabel23", 187.54, "Poids différentiel"),
    value("QRLabel12", Field::Difference, 187.54, kShortValue),
    unit("QRLabel31", 187.54, "kg"),
    caption("QRLabel9", 193.89, "Rapport actuel / idéal"),
    value("QRLabel18", Field::Ratio, 193.89, 12.96),
};
// clang-format on

constexpr bool everyFieldHasOneValueBox() {
    for (std::size_t field = 0; field < kPatientFieldCount; ++field) {
        int boxes = 0;
        for (const ReportElement& element : kElements) {
            // The kind is checked first because labels, rules and pictures never set their field,
            // and its default value would be counted as a real box.
            if (element.kind == Kind::ValueLabel &&
                static_cast<std::size_t>(element.field) == field) {
                ++boxes;
            }
        }
        // With no box a field would be missing from the sheet without notice; with two it would be
        // printed twice.
        if (boxes != 1) {
            return false;
        }
    }
    return true;
}
// Raising kPatientFieldCount for a new field without adding its value row to the table stops the
// build here.
static_assert(everyFieldHasOneValueBox());

}  // namespace

// The span views a static array, so it stays valid for the whole run. Its order is the painting
// order: where boxes overlap, the later element lies on top.
std::span<const ReportElement> reportDesign() {
    return kElements;
}

// Returns the first match, so a repeated name would hide the later element, and null when nothing
// matches. The name itself must not be null, as strcmp reads it.
const ReportElement* findReportElement(const char* name) {
    for (const ReportElement& element : kElements) {
        if (std::strcmp(element.name, name) == 0) {
            return &element;
        }
    }
    return nullptr;
}

QRectF centredPictureBox(const QRectF& box, QSize pictureSize) {
    const QSizeF size(millimetresFromPixels(pictureSize.width()),
                      millimetresFromPixels(pictureSize.height()));
    // Half the size is taken off the box's centre to get the top-left corner. For the strip's box,
    // the centre is (10.00 + 37.57 / 2, 10.00 + 285.49 / 2), or (28.785, 152.745). A picture
    // larger than the box reaches past it equally on opposite sides.
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace kalimbra
