// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "about/about_box_design.h"

namespace kalimbra {

namespace {

using Kind = DesignKind;
using namespace DesignAlignment;
using namespace DesignColour;

// The three bold credit rows Label6, Label1 and Label4 share this font, so a change here alters
// them together.
constexpr DesignFont kCreditFont{"Arial", 16, true};
// AsUrlLabel2 alone uses it, which centres its caption over the box's height of 18; AsUrlLabel3
// starts at the top of its box instead.
constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

// Fixes the colour to white, so a label in another colour has to call labelRow() itself. Being
// constexpr, it lets kRows be built at compile time, which the static_assert under the table
// needs.
constexpr DesignRow text(const char* name, QRect box, DesignFont font, Qt::Alignment alignment,
                         const char* caption) {
    return labelRow(name, box, font, kWhite, alignment, caption);
}

// Fixes font and colour for both links. Caption and target are separate because they can differ:
// AsUrlLabel2 shows the bare address while its target adds "mailto:".
constexpr DesignRow link(const char* name, QRect box, Qt::Alignment alignment, const char* caption,
                         const char* target, const char* accessibleName) {
    return linkRow(name, box, {"Arial", 16, false}, kWhite, alignment, caption, target,
                   accessibleName);
}

// The row carries no text: createFadingLine() takes the lines from aboutQualifications() and only
// the colour from the row.
constexpr DesignRow fadingLine(const char* name, QRect box) {
    return {.name = name,
            .kind = Kind::FadingLine,
            .box = box,
            .font = {"MS Sans Serif", 11, false},
            .colour = kWhite};
}

// clang-format off
constexpr DesignRow kRows[] = {
    pictureRow("Image1",     {0, 0, 402, 236},    ":/pictures/about_background.picture", {400, 235}, true),
    text("Label6",           {55, 88, 289, 22},   kCreditFont, kCentredAtTop, "Ce logiciel a été développé par"),
    text("Label5",           {55, 108, 289, 22},  {"Arial", 21, false}, kCentredAtTop, "Dr Claire Fontaine"),
    text("Label2",           {55, 132, 289, 22},  {"Arial", 16, false}, kCentredAtTop, "Endocrinologue"),
    fadingLine("TextFader1", {8, 152, 377, 25}),
    text("Label1",           {72, 176, 56, 19},   kCreditFont, kTopLeft, "E mail :"),
    link("AsUrlLabel2",      {133, 176, 200, 18}, kLeftCentred, "c.fontaine@example.org", "mailto:c.fontaine@example.org", "Écrire à l'auteur"),
    link("AsUrlLabel3",      {141, 198, 206, 18}, kTopLeft, "https://fontaine.example.org", "https://fontaine.example.org", "Site Web de l'auteur"),
    text("Label4",           {58, 198, 77, 19},   kCreditFont, kTopLeft, "Site Web :"),
    pictureRow("Image6",     {165, 14, 70, 70},   ":/pictures/logo.picture", {70, 70}),
    shadowTitle("Label3D4",  {40, 4, 323, 77},    "KALimbra"),
};
// clang-format on
static_assert(paintsEveryColour(kRows));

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

// The span takes its length from kRows, so an added row reaches the builder with no count to
// update. The array has static storage, so the span stays valid for the whole run.
std::span<const DesignRow> aboutBoxDesign() {
    return kRows;
}

// The builder decodes these strings with fromUtf8(), so the accented literals must be compiled as
// UTF-8.
std::span<const char* const> aboutQualifications() {
    return kQualifications;
}

}  // namespace kalimbra
