/*
 * Holds the main window's layout as constant data: a table of control rows and a list of names for
 * the tab order, both handed out as read-only spans. No control is created here; that is left to
 * the code that walks the spans. The parts are tied together by name: a caption's buddy names its
 * field, and the tab list names fields of the same table. The compiler does not check these
 * strings, so a renamed field must be renamed in each place. Members that a row leaves out keep
 * the defaults of ControlRow.
 */
#include "mainwindow/principal_design.h"

namespace kalimbra {

namespace {

using Kind = ControlKind;

// A QRgb holds alpha, red, green and blue, one byte each, so the leading FF makes the colour
// opaque. White text must be asked for in a row, because a text colour of 0 keeps the window's.
// The two field colours default to this same value: FlatComboBox1 sets neither and so has white
// for both.
constexpr QRgb kWhite = 0xFFFFFFFF;
// Text colour of the subtitle, the credit line and the link at rest.
constexpr QRgb kCream = 0xFFFFFFE8;        // RGB 255, 255, 232
// The fields that can be edited by typing set this only as their focused colour, so their flat
// colour stays white. The three read-only result fields set it as both, so focus brings them no
// change of colour. MaskEdit2 is read-only too but sets neither, and keeps white.
constexpr QRgb kLightYellow = 0xFFFFFFB7;  // RGB 255, 255, 183
// Used only as the link's hover colour; it must stay distinct from kCream, the link's normal
// colour, for the change to show.
constexpr QRgb kPaleYellow = 0xFFFFFF80;   // RGB 255, 255, 128
// Goes with a shadowSize of 3 on the title, the one row that sets a shadow.
constexpr QRgb kShadowGrey = 0xFF333333;   // RGB 51, 51, 51

// Shared by the command captions, the field captions and the units, so a larger size must still
// fit the tightest boxes: 33 pixels wide for a unit, 18 high for a command caption.
constexpr FontSpec kCaptionFont{"Arial", 11, false};
// Centres on both axes. The command captions rely on it to sit under their pictures, since the
// boxes differ in width: Image5 spans 279 to 327 with its middle at 303, and Label30 spans 275 to
// 332 with its middle at 303.5. Moving a picture therefore means moving its caption's box as well.
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
// Units and captions share a line and their boxes overlap: the caption Label7 spans x 30 to 117,
// its unit Label13 104 to 137. Left-aligned captions and right-aligned units keep the two texts
// apart, as long as the caption is short. The vertical flag must be repeated because setting the
// member replaces the whole default; without it the units would no longer line up with their
// captions.
constexpr Qt::Alignment kUnitAlignment = Qt::AlignRight | Qt::AlignVCenter;

// The size of the picture itself, kept apart from the box it lies in: Image10 has a box 49 wide,
// one pixel more than its picture.
constexpr QSize kCommandPicture{48, 25};

// clang-format off
constexpr ControlRow kRows[] = {
    // background and decorations
    {.name = "Image1", .kind = Kind::Picture, .box = {0, 0, 633, 472},
     .text = ":/pictures/main_background.svg", .pictureSize = {634, 473}},
    {.name = "Label3D4", .kind = Kind::ShadowLabel, .box = {28, 14, 333, 83}, .text = "KALimbra",
     .font = {"Bookman Old Style", 64, true}, .colour = kWhite, .shadowColour = kShadowGrey,
     .shadowSize = 3},
    {.name = "Label21", .kind = Kind::Label, .box = {30, 92, 283, 25},
     .text = "Calcul du poids idéal", .font = {"Arial", 24, false}, .colour = kCream,
     .alignment = Qt::AlignLeft | Qt::AlignTop},
    {.name = "Image6", .kind = Kind::Picture, .box = {546, 18, 70, 70},
     .text = ":/pictures/logo.svg", .pictureSize = {70, 70}},
    {.name = "Label1", .kind = Kind::Label, .box = {60, 414, 513, 25},
     .text = "Logiciel conçu par le Dr Claire Fontaine", .font = {"Arial", 16, true},
     .colour = kCream, .alignment = Qt::AlignHCenter | Qt::AlignTop},
    {.name = "AsUrlLabel2", .kind = Kind::LinkLabel, .box = {194, 432, 245, 25},
     .text = "c.fontaine@example.org", .font = {"Arial", 19, false}, .colour = kCream,
     .alignment = kCentred, .target = "mailto:c.fontaine@example.org", .hoverColour = kPaleYellow,
     .accessibleName = "Écrire à l'auteur"},

    // command pictures and their captions
    {.name = "Image5", .kind = Kind::PictureButton, .box = {279, 96, 48, 25},
     .text = ":/pictures/command_new.svg", .pictureSize = kCommandPicture,
     .accessibleName = "Nouveau"},
    {.name = "Image10", .kind = Kind::PictureButton, .box = {335, 96, 49, 25},
     .text = ":/pictures/command_compute.svg", .pictureSize = kCommandPicture,
     .accessibleName = "Calculer"},
    {.name = "Image9", .kind = Kind::PictureButton, .box = {390, 96, 48, 25},
     .text = ":/pictures/command_copy.svg", .pictureSize = kCommandPicture,
     .accessibleName = "Copier"},
    {.name = "Image11", .kind = Kind::PictureButton, .box = {446, 96, 48, 25},
     .text = ":/pictures/command_print.svg", .pictureSize = kCommandPicture,
     .accessibleName = "Imprimer"},
    {.name = "Image7", .kind = Kind::PictureButton, .box = {501, 96, 48, 25},
     .text = ":/pictures/command_about.svg", .pictureSize = kCommandPicture,
     .accessibleName = "A propos"},
    {.name = "Image8", .kind = Kind::PictureButton, .box = {557, 96, 48, 25},
     .text = ":/pictures/command_quit.svg", .pictureSize = kCommandPicture,
     .accessibleName = "Quitter"},
    {.name = "Label30", .kind = Kind::Label, .box = {275, 120, 57, 18}, .text = "Nouveau",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},
    {.name = "Label29", .kind = Kind::Label, .box = {331, 120, 57, 18}, .text = "Calculer",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},
    {.name = "Label28", .kind = Kind::Label, .box = {383, 120, 63, 18}, .text = "Copier",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},
    {.name = "Label27", .kind = Kind::Label, .box = {443, 120, 55, 18}, .text = "Imprimer",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},
    {.name = "Label25", .kind = Kind::Label, .box = {498, 120, 55, 18}, .text = "A propos",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},
    {.name = "Label26", .kind = Kind::Label, .box = {555, 120, 55, 18}, .text = "Quitter",
     .font = kCaptionFont, .colour = kWhite, .alignment = kCentred},

    // captions and units of the field rows
    {.name = "Label2", .kind = Kind::Label, .box = {30, 150, 63, 20}, .text = "Nom",
     .font = kCaptionFont, .colour = kWhite, .buddy = "Edit3"},
    {.name = "Label3", .kind = Kind::Label, .box = {30, 174, 99, 20}, .text = "Prénom",
     .font = kCaptionFont, .colour = kWhite, .buddy = "Edit4"},
    {.name = "Label4", .kind = Kind::Label, .box = {30, 198, 99, 20}, .text = "Date de naissance",
     .font = kCaptionFont, .colour = kWhite, .buddy = "MaskEdit1"},
    {.name = "Label5", .kind = Kind::Label, .box = {30, 223, 99, 20}, .text = "Date de l' examen",
     .font = kCaptionFont, .colour = kWhite, .buddy = "MaskEdit2"},
    {.name = "Label6", .kind = Kind::Label, .box = {30, 247, 87, 20}, .text = "Sexe",
     .font = kCaptionFont, .colour = kWhite, .buddy = "FlatComboBox1"},
    {.name = "Label7", .kind = Kind::Label, .box = {30, 271, 87, 20}, .text = "Taille",
     .font = kCaptionFont, .colour = kWhite, .buddy = "Edit2"},
    {.name = "Label8", .kind = Kind::Label, .box = {30, 295, 87, 20}, .text = "Poids actuel",
     .font = kCaptionFont, .colour = kWhite, .buddy = "Edit5"},
    {.name = "Label9", .kind = Kind::Label, .box = {30, 320, 87, 20}, .text = "Poids idéal",
     .font = kCaptionFont, .colour = kWhite, .buddy = "FlatEdit1"},
    {.name = "Label10", .kind = Kind::Label, .box = {30, 344, 87, 20}, .text = "Poids différentiel",
     .font = kCaptionFont, .colour = kWhite, .buddy = "FlatEdit"},
    {.name = "Label11", .kind = Kind::Label, .box = {30, 368, 115, 20},
     .text = "Rapport actuel / idéal", .font = kCaptionFont, .colour = kWhite, .buddy = "Edit12"},
    {.name = "Label13", .kind = Kind::Label, .box = {104, 271, 33, 20}, .text = "cm",
     .font = kCaptionFont, .colour = kWhite, .alignment = kUnitAlignment},
    {.name = "Label14", .kind = Kind::Label, .box = {104, 295, 33, 20}, .text = "kg",
     .font = kCaptionFont, .colour = kWhite, .alignment = kUnitAlignment},
    {.name = "Label15", .kind = Kind::Label, .box = {104, 320, 33, 20}, .text = "kg",
     .font = kCaptionFont, .colour = kWhite, .alignment = kUnitAlignment},
    {.name = "Label12", .kind = Kind::Label, .box = {104, 344, 33, 20}, .text = "kg",
     .font = kCaptionFont, .colour = kWhite, .alignment = kUnitAlignment},

    // the fields, the chart and the hidden summary, above all labels and pictures
    {.name = "Edit3", .kind = Kind::TextField, .box = {152, 150, 105, 20}, .text = "BOULIMIC",
     .colorFocused = kLightYellow, .upperCase = true, .accessibleName = "Nom"},
    {.name = "Edit4", .kind = Kind::TextField, .box = {152, 174, 105, 20}, .text = "Maxime",
     .colorFocused = kLightYellow, .accessibleName = "Prénom"},
    {.name = "MaskEdit1", .kind = Kind::DateField, .box = {152, 198, 105, 20},
     .colorFocused = kLightYellow, .accessibleName = "Date de naissance"},
    {.name = "MaskEdit2", .kind = Kind::DateField, .box = {152, 222, 105, 20}, .readOnly = true,
     .dragAutomatic = true, .accessibleName = "Date de l'examen"},
    {.name = "FlatComboBox1", .kind = Kind::PickList, .box = {152, 246, 105, 19}, .itemHeight = 13,
     .accessibleName = "Sexe"},
    {.name = "Edit2", .kind = Kind::WholeSpinField, .box = {152, 270, 105, 20},
     .colorFocused = kLightYellow, .minimum = 50, .maximum = 250, .step = 1, .startValue = 167,
     .accessibleName = "Taille en centimètres"},
    {.name = "Edit5", .kind = Kind::DecimalSpinField, .box = {152, 295, 105, 20},
     .colorFocused = kLightYellow, .minimum = 10, .maximum = 200, .step = 0.1, .startValue = 81.8,
     .accessibleName = "Poids actuel en kilogrammes"},
    {.name = "FlatEdit1", .kind = Kind::TextField, .box = {152, 320, 105, 19},
     .colorFlat = kLightYellow, .colorFocused = kLightYellow, .readOnly = true,
     .dragAutomatic = true, .accessibleName = "Poids idéal en kilogrammes"},
    {.name = "FlatEdit", .kind = Kind::TextField, .box = {152, 344, 105, 19},
     .colorFlat = kLightYellow, .colorFocused = kLightYellow, .readOnly = true,
     .dragAutomatic = true, .accessibleName = "Poids différentiel en kilogrammes"},
    {.name = "Edit12", .kind = Kind::TextField, .box = {152, 368, 105, 19},
     .colorFlat = kLightYellow, .colorFocused = kLightYellow, .readOnly = true,
     .dragAutomatic = true, .accessibleName = "Rapport actuel / idéal"},
    {.name = "Chart1", .kind = Kind::Chart, .box = {272, 142, 340, 251},
     .accessibleName = "Graphique des poids actuel et idéal"},
    {.name = "RichEdit1", .kind = Kind::SummaryField, .box = {696, 112, 314, 329},
     .text = "RichEdit1", .font = {"Arial", 16, false}, .readOnly = true, .dragAutomatic = true,
     .accessibleName = "Fiche"},
};
// clang-format on

constexpr const char* kTabOrder[] = {
    "Chart1",        "RichEdit1", "Edit2",     "Edit5", "FlatEdit", "Edit12",
    "FlatComboBox1", "MaskEdit2", "MaskEdit1", "Edit4", "Edit3",    "FlatEdit1",
};

}  // namespace

// The table has static storage, so the span, and pointers or references to its rows, stay valid
// for the whole run.
std::span<const ControlRow> mainWindowDesign() {
    // The span takes its length from the array, so a new row needs no count changed, but its place
    // in the table decides what it covers. A row may also lie outside the window: RichEdit1 starts
    // at x 696, 63 pixels beyond the width of 633.
    return kRows;
}

// The order is not that of the rows or of the screen: after the chart and the summary it goes to
// Edit2 and Edit5, and later climbs from FlatComboBox1 up to Edit3 before ending at FlatEdit1.
// Sorting the list to match the table would change how the keyboard moves through the window.
std::span<const char* const> mainWindowTabOrder() {
    return kTabOrder;
}

}  // namespace kalimbra
