/*
 * Holds the layout of the printed sheet as one constant table of elements: pictures, rules,
 * labels, a chart and a rich text area, with boxes in millimetres. Small constexpr helpers build
 * the repeated caption, value and unit cells, so that a row shares one height on the page and its
 * cells fall into common columns. Callers walk the whole table or look up one element by name, and
 * a separate helper centres a picture of known pixel size in its box. Nothing here changes at run
 * time, so references into the table stay valid for the whole program.
 */
#include "printsheet/impression_design.h"

#include <cstring>

namespace kalimbra {
namespace {

using Kind = ReportKind;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;   // RGB 128, 128, 128
// 126 * 65536 + 93 * 256 + 126 = 8281470. Red and blue are equal, so the number gives the same
// colour in either byte order.
constexpr QRgb kMauve = 0xFF7E5D7E;  // colour 8281470: RGB 126, 93, 126

constexpr ReportFont kText{"Arial", 12, false};
constexpr ReportFont kValue{"Arial", 12, true};

// The three columns of the rows.
constexpr double kCaptionX = 62.92;
constexpr double kValueX = 134.88;
constexpr double kUnitX = 156.05;
constexpr double kCaptionHeight = 5.03;
constexpr double kValueHeight = 5.29;
// A wide value ends at 134.88 + 53.18 = 188.06 mm, across the unit column that starts at 156.05,
// so it suits only rows without a unit. A short one ends at 152.08 and leaves room for it. Widths
// in pixels and in millimetres must change together: 201 px * 25.4 / 96 = 53.18 mm.
constexpr double kWideValue = 53.18;   // 201 px
constexpr double kShortValue = 17.20;  // 65 px

constexpr ReportElement caption(const char* name, double y, const char* text) {
    return {.name = name,
            .kind = Kind::Label,
            .box = {kCaptionX, y, 53.18, kCaptionHeight},
            .widthPixels = 201,
            .text = text,
            .font = kText};
}

// The element's own name stands as its text, so the design itself carries no patient data.
constexpr ReportElement value(const char* name, double y, double width, int widthPixels) {
    return {.name = name,
            .kind = Kind::ValueLabel,
            .box = {kValueX, y, width, kValueHeight},
            .widthPixels = widthPixels,
            .text = name,
            .font = kValue};
}

constexpr ReportElement unit(const char* name, double y, const char* text) {
    return {.name = name,
            .kind = Kind::Label,
            .box = {kUnitX, y, 19.31, kValueHeight},
            .widthPixels = 73,
            .text = text,
            .font = kText};
}

constexpr ReportElement kElements[] = {
    // frame
    {.name = "QRImage1",
     .kind = Kind::Picture,
     .box = {10.00, 10.00, 37.57, 285.49},
     .text = ":/pictures/print_strip.svg",
     .pictureSize = {140, 1044}},
    {.name = "QRShape3", .kind = Kind::Rule, .box = {56.57, 18.47, 135.73, 0.53}, .colour = kGrey},
    {.name = "QRLabel1",
     .kind = Kind::Label,
     .box = {86.46, 20.58, 76.73, 9.79},
     .widthPixels = 290,
     .text = "Calcul du poids idéal",
     .font = {"Arial", 24, false},
     .alignment = Qt::AlignHCenter},
    {.name = "QRShape1", .kind = Kind::Rule, .box = {56.57, 31.70, 135.73, 0.53}, .colour = kGrey},
    {.name = "QRChart1", .kind = Kind::Chart, .box = {65.03, 75.62, 120.91, 89.16}},
    {.name = "QRLabel19",
     .kind = Kind::Label,
     .box = {56.57, 208.70, 135.73, 9.00},
     .widthPixels = 513,
     .text = "Remarques",
     .font = {"Arial", 20, false},
     .colour = kWhite,
     .background = kMauve,
     .alignment = Qt::AlignHCenter},
    {.name = "QRRichText1", .kind = Kind::RichText, .box = {56.57, 225.90, 135.73, 41.80}},
    {.name = "QRLabel11",
     .kind = Kind::Label,
     .box = {56.57, 274.32, 135.73, 5.03},
     .widthPixels = 513,
     .text = "Logiciel conçu par le Dr Claire Fontaine",
     .font = kText,
     .alignment = Qt::AlignHCenter},
    {.name = "QRLabel13",
     .kind = Kind::Label,
     .box = {56.57, 279.88, 135.73, 5.03},
     .widthPixels = 513,
     .text = "KALIMBRA version 2.0",
     .font = kText,
     .alignment = Qt::AlignHCenter},

    // identity rows
    caption("QRLabel14", 41.49, "Nom"),
    value("QRLabel2", 41.49, kWideValue, 201),
    caption("QRLabel15", 47.84, "Prénom"),
    value("QRLabel3", 47.84, kWideValue, 201),
    caption("QRLabel26", 54.19, "Sexe"),
    value("QRLabel6", 54.19, 40.48, 153),
    caption("QRLabel16", 60.54, "Date de naissance"),
    value("QRLabel4", 60.54, kWideValue, 201),
    caption("QRLabel17", 66.89, "Date de l' examen"),
    value("QRLabel5", 66.89, kWideValue, 201),

    // measurement rows
    caption("QRLabel21", 168.49, "Taille"),
    value("QRLabel7", 168.49, kShortValue, 65),
    unit("QRLabel28", 168.49, "cm"),
    caption("QRLabel27", 174.84, "Poids actuel"),
    value("QRLabel8", 174.84, kShortValue, 65),
    unit("QRLabel29", 174.84, "kg"),
    caption("QRLabel22", 181.19, "Poids idéal"),
    value("QRLabel10", 181.19, kShortValue, 65),
    unit("QRLabel30", 181.19, "kg"),
    caption("QRLabel23", 187.54, "Poids différentiel"),
    value("QRLabel12", 187.54, kShortValue, 65),
    unit("QRLabel31", 187.54, "kg"),
    caption("QRLabel9", 193.89, "Rapport actuel / idéal"),
    value("QRLabel18", 193.89, 12.96, 49),
};

}  // namespace

std::span<const ReportElement> reportDesign() {
    return kElements;
}

// Compares names exactly, case included, and gives nullptr for an unknown one, so callers must
// test the result. `name` itself must not be null.
const ReportElement* findReportElement(const char* name) {
    for (const ReportElement& element : kElements) {
        if (std::strcmp(element.name, name) == 0) {
            return &element;
        }
    }
    return nullptr;
}

// Keeps the picture's natural size rather than stretching it to the box; a picture larger than its
// box sticks out equally on opposite sides. For QRImage1, at 25.4 / 96 mm per pixel, 140 x 1044 px
// is about 37.04 x 276.23 mm, placed around the box centre (28.785, 152.745), so its corner lies
// near (10.27, 14.63).
QRectF centredPictureBox(const QRectF& box, QSize pictureSize) {
    const QSizeF size(millimetresFromPixels(pictureSize.width()),
                      millimetresFromPixels(pictureSize.height()));
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace kalimbra
