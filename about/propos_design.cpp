/*
 * Holds the about box's content as constant data: one array of control rows and one of
 * qualification lines, each handed out as a span by an accessor. The builder walks the rows in
 * order, so the background picture comes first and the later rows lie over it. Each row names just
 * the fields its kind needs; the others keep the defaults of AboutControl, which is why Label1 and
 * Label4 are aligned top left without saying so.
 */
#include "about/propos_design.h"

namespace kalimbra {

namespace {

using Kind = AboutControlKind;

// The top byte is the alpha. The builder reads colours with QColor::fromRgba(), which keeps it, so
// it must be FF for an opaque colour; a label row that left its colour at the default 0 would have
// transparent text.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kPaleYellow = 0xFFFFFF80;  // RGB 255, 255, 128
constexpr QRgb kShadowGrey = 0xFF333333;  // RGB 51, 51, 51

constexpr AboutFont kCreditFont{"Arial", 16, true};
// Same family and size as kCreditFont but not bold. The builder derives the hover font from it by
// adding an underline, so a change here alters both states of a link.
constexpr AboutFont kLinkFont{"Arial", 16, false};
// Label6, Label5 and Label2 combine this with the same left edge, 55, and width, 289, so their
// captions share one vertical axis.
constexpr Qt::Alignment kCentredAtTop = Qt::AlignHCenter | Qt::AlignTop;

// clang-format off
constexpr AboutControl kRows[] = {
    {.name = "Image1", .kind = Kind::Picture, .box = {0, 0, 402, 236},
     .text = ":/pictures/about_background.svg", .pictureSize = {400, 235}, .centred = true},
    {.name = "Label6", .kind = Kind::Label, .box = {55, 88, 289, 22},
     .text = "Ce logiciel a été développé par", .font = kCreditFont, .colour = kWhite,
     .alignment = kCentredAtTop},
    {.name = "Label5", .kind = Kind::Label, .box = {55, 108, 289, 22},
     .text = "Dr Claire Fontaine", .font = {"Arial", 21, false}, .colour = kWhite,
     .alignment = kCentredAtTop},
    {.name = "Label2", .kind = Kind::Label, .box = {55, 132, 289, 22},
     .text = "Endocrinologue", .font = {"Arial", 16, false}, .colour = kWhite,
     .alignment = kCentredAtTop},
    {.name = "TextFader1", .kind = Kind::FadingLine, .box = {8, 152, 377, 25},
     .font = {"MS Sans Serif", 11, false}, .colour = kWhite},
    {.name = "Label1", .kind = Kind::Label, .box = {72, 176, 56, 19},
     .text = "E mail :", .font = kCreditFont, .colour = kWhite},
    {.name = "AsUrlLabel2", .kind = Kind::LinkLabel, .box = {133, 176, 200, 18},
     .text = "c.fontaine@example.org", .font = kLinkFont, .colour = kWhite,
     .alignment = Qt::AlignLeft | Qt::AlignVCenter, .target = "mailto:c.fontaine@example.org",
     .hoverColour = kPaleYellow, .accessibleName = "Écrire à l'auteur"},
    {.name = "AsUrlLabel3", .kind = Kind::LinkLabel, .box = {141, 198, 206, 18},
     .text = "https://fontaine.example.org", .font = kLinkFont, .colour = kWhite,
     .alignment = Qt::AlignLeft | Qt::AlignTop, .target = "https://fontaine.example.org",
     .hoverColour = kPaleYellow, .accessibleName = "Site Web de l'auteur"},
    {.name = "Label4", .kind = Kind::Label, .box = {58, 198, 77, 19},
     .text = "Site Web :", .font = kCreditFont, .colour = kWhite},
    {.name = "Image6", .kind = Kind::Picture, .box = {165, 14, 70, 70},
     .text = ":/pictures/logo.svg", .pictureSize = {70, 70}},
    {.name = "Label3D4", .kind = Kind::ShadowLabel, .box = {40, 4, 323, 77},
     .text = "KALimbra", .font = {"Bookman Old Style", 64, true}, .colour = kWhite,
     .shadowColour = kShadowGrey, .shadowSize = 3},
};
// clang-format on

// A former hospital post, specialist certificates and university diplomas.
constexpr const char* kQualifications[] = {
    "Ancienne interne des Hôpitaux de Strasbourg",
    "Ancienne cheffe de clinique au CHU de Montpellier",
    "Certificat d'études spéciales d'endocrinologie",
    "Certificat d'études spéciales de diabétologie",
    "Diplôme universitaire de nutrition clinique",
    "Diplôme universitaire de diététique thérapeutique",
    "Diplôme interuniversitaire de médecine du sport",
    "Diplôme universitaire Obésité & Métabolisme",
    "Attestation d'études en éducation thérapeutique",
};

}  // namespace

// The span refers to an array with static storage, so callers may keep it, and its length follows
// the number of rows.
std::span<const AboutControl> aboutBoxDesign() {
    return kRows;
}

// The order of the array is the order in which the builder hands the lines to the fader.
std::span<const char* const> aboutQualifications() {
    return kQualifications;
}

}  // namespace kalimbra
