// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/main_window_design.h"

#include <iterator>

#include "assessment/compute.h"

namespace kalimbra {

namespace {

using Kind = DesignKind;
using namespace DesignAlignment;
using namespace DesignColour;

// Describes the main window as compile-time tables that the builder and TForm1 read through four
// accessors. Small helper functions build the rows, so controls of one sort share font, colour and
// alignment. Object names tie the tables together: the tab order, the command keys and the field
// controls each refer to a row by its name, so a renamed row must be renamed in each of them.
// Compile-time checks cover the order and number of the field controls, not the spelling of names.
constexpr DesignFont kCaptionFont{"Arial", 11, false};
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
// Vertical centring matches fieldCaption, so "cm" and "Taille", both in boxes at y 271 and 20
// high, sit on the same line.
constexpr Qt::Alignment kUnitAlignment = Qt::AlignRight | Qt::AlignVCenter;
// One size for every command picture, whatever its box: Image10's box is 49 wide, but its picture
// size stays 48 by 25.
constexpr QSize kCommandPicture{48, 25};
// readSheet passes the selected text on to Compute, so the entries are named constants, not
// separate literals. FormCreate selects index 0, so kMaleSex must stay first for the window to
// open on it.
constexpr const char* kSexes[] = {kMaleSex, kFemaleSex};

constexpr FieldLook kInput{.colorFocused = kFocusedFieldBackground};
constexpr FieldLook kName{.colorFocused = kFocusedFieldBackground, .upperCase = true};
// The user cannot type here: FormCreate writes today's date, and the New command leaves it in
// place.
constexpr FieldLook kExamDate{.readOnly = true, .dragAutomatic = true};
// Flat and focused backgrounds are the same, so focus does not recolour a result. Read-only
// concerns the user; TForm1 still writes these fields with setText.
constexpr FieldLook kResult{.colorFlat = kResultBackground,
                            .colorFocused = kResultBackground,
                            .readOnly = true,
                            .dragAutomatic = true};

// `address` is plain text while `target` carries the mailto: scheme, so the two arguments must be
// changed together.
constexpr DesignRow mailLink(const char* name, QRect box, const char* address, const char* target) {
    return linkRow(name, box, {"Arial", 19, false}, kCream, kCentred, address, target,
                   "Écrire à l'auteur");
}

// A command picture, named after its caption; its description says its keys.
constexpr DesignRow command(const char* name, QRect box, const char* resource,
                            const char* accessibleName, const char* keys) {
    // `keys` is descriptive text and binds nothing. The working shortcuts are in kCommandKeys, so
    // a changed key must be changed in both places.
    return {.name = name,
            .kind = Kind::PictureButton,
            .box = box,
            .picture = resource,
            .pictureSize = kCommandPicture,
            .accessibleName = accessibleName,
            .accessibleDescription = keys};
}

// Caption boxes start at y 120, the last pixel row of the pictures (96 + 25 = 121, exclusive). The
// captions come later in kRows and so lie above the pictures.
constexpr DesignRow commandCaption(const char* name, QRect box, const char* caption) {
    return labelRow(name, box, kCaptionFont, kWhite, kCentred, caption);
}

constexpr DesignRow fieldCaption(const char* name, QRect box, const char* caption,
                                 const char* field) {
    DesignRow row =
        labelRow(name, box, kCaptionFont, kWhite, Qt::AlignLeft | Qt::AlignVCenter, caption);
    // The buddy is held as a name because the captions precede their fields in kRows: the field
    // does not exist yet when its caption's row is reached.
    row.buddy = field;
    return row;
}

// A unit's box overlaps its caption's: "Taille" covers x 30 to 116 and "cm" covers 104 to 136.
// Right alignment keeps the unit's text at the far end, just before the field at 152.
constexpr DesignRow unit(const char* name, QRect box, const char* caption) {
    return labelRow(name, box, kCaptionFont, kWhite, kUnitAlignment, caption);
}

// Dates and results pass an empty start text, since TForm1 fills them after the controls are
// built.
constexpr DesignRow field(const char* name, Kind kind, QRect box, FieldLook look,
                          const char* startText, const char* accessibleName) {
    return {.name = name,
            .kind = kind,
            .box = box,
            .text = startText,
            .accessibleName = accessibleName,
            .field = look};
}

// Both spin kinds share SpinRange, which must therefore hold fractions such as 0.1 and 81.8 as
// well as whole numbers. The look is fixed to kInput, and no start text is set.
constexpr DesignRow spin(const char* name, Kind kind, QRect box, SpinRange range,
                         const char* accessibleName) {
    return {.name = name,
            .kind = kind,
            .box = box,
            .accessibleName = accessibleName,
            .field = kInput,
            .spin = range};
}

// The row keeps a span, not a copy, so `items` must outlive the table; kSexes does, being at
// namespace scope.
constexpr DesignRow pickList(const char* name, QRect box, std::span<const char* const> items,
                             int itemHeight, const char* accessibleName) {
    return {.name = name,
            .kind = Kind::PickList,
            .box = box,
            .accessibleName = accessibleName,
            .items = items,
            .itemHeight = itemHeight};
}

// A control of a kind that the window builds itself.
constexpr DesignRow own(const char* name, Kind kind, QRect box, DesignFont font, const char* text,
                        const char* accessibleName) {
    // The maker in buildMainWindowDesign reads `text` for the summary only, so Chart1 leaves it
    // empty. RichEdit1 is hidden by position: its box starts at x 696, beyond the window's width
    // of 633.
    return {.name = name,
            .kind = kind,
            .box = box,
            .font = font,
            .text = text,
            .accessibleName = accessibleName};
}

// clang-format off
constexpr DesignRow kRows[] = {
    // background and decorations
    pictureRow("Image1",     {0, 0, 633, 472},     ":/pictures/main_background.picture", {634, 473}),
    shadowTitle("Label3D4",  {28, 14, 333, 83},    "KALimbra"),
    labelRow("Label21",      {30, 92, 283, 25},    {"Arial", 24, false}, kCream, kTopLeft, "Calcul du poids idéal"),
    pictureRow("Image6",     {546, 18, 70, 70},    ":/pictures/logo.picture", {70, 70}),
    labelRow("Label1",       {60, 414, 513, 25},   {"Arial", 16, true}, kCream, kCentredAtTop, "Logiciel conçu par le Dr Claire Fontaine"),
    mailLink("AsUrlLabel2",  {194, 432, 245, 25},  "c.fontaine@example.org", "mailto:c.fontaine@example.org"),

    // command pictures and their captions
    command("Image5",        {279, 96, 48, 25},    ":/pictures/command_new.picture", "Nouveau", "Raccourci clavier : Ctrl+N"),
    command("Image10",       {335, 96, 49, 25},    ":/pictures/command_compute.picture", "Calculer", "Raccourcis clavier : F9 ou Ctrl+Entrée"),
    command("Image9",        {390, 96, 48, 25},    ":/pictures/command_copy.picture", "Copier", "Raccourci clavier : Ctrl+Maj+C"),
    command("Image11",       {446, 96, 48, 25},    ":/pictures/command_print.picture", "Imprimer", "Raccourci clavier : Ctrl+P"),
    command("Image7",        {501, 96, 48, 25},    ":/pictures/command_about.picture", "A propos", "Raccourci clavier : F1"),
    command("Image8",        {557, 96, 48, 25},    ":/pictures/command_quit.picture", "Quitter", "Raccourci clavier : Ctrl+Q"),
    commandCaption("Label30", {275, 120, 57, 18},  "Nouveau"),
    commandCaption("Label29", {331, 120, 57, 18},  "Calculer"),
    commandCaption("Label28", {383, 120, 63, 18},  "Copier"),
    commandCaption("Label27", {443, 120, 55, 18},  "Imprimer"),
    commandCaption("Label25", {498, 120, 55, 18},  "A propos"),
    commandCaption("Label26", {555, 120, 55, 18},  "Quitter"),

    // captions and units of the field rows
    fieldCaption("Label2",   {30, 150, 63, 20},    "Nom", "Edit3"),
    fieldCaption("Label3",   {30, 174, 99, 20},    "Prénom", "Edit4"),
    fieldCaption("Label4",   {30, 198, 99, 20},    "Date de naissance", "MaskEdit1"),
    fieldCaption("Label5",   {30, 223, 99, 20},    "Date de l' examen", "MaskEdit2"),
    fieldCaption("Label6",   {30, 247, 87, 20},    "Sexe", "FlatComboBox1"),
    fieldCaption("Label7",   {30, 271, 87, 20},    "Taille", "Edit2"),
    fieldCaption("Label8",   {30, 295, 87, 20},    "Poids actuel", "Edit5"),
    fieldCaption("Label9",   {30, 320, 87, 20},    "Poids idéal", "FlatEdit1"),
    fieldCaption("Label10",  {30, 344, 87, 20},    "Poids différentiel", "FlatEdit"),
    fieldCaption("Label11",  {30, 368, 115, 20},   "Rapport actuel / idéal", "Edit12"),
    unit("Label13",          {104, 271, 33, 20},   "cm"),
    unit("Label14",          {104, 295, 33, 20},   "kg"),
    unit("Label15",          {104, 320, 33, 20},   "kg"),
    unit("Label12",          {104, 344, 33, 20},   "kg"),

    // the fields, the chart and the hidden summary, above all labels and pictures
    field("Edit3",           Kind::TextField,  {152, 150, 105, 20}, kName,     "BOULIMIC", "Nom"),
    field("Edit4",           Kind::TextField,  {152, 174, 105, 20}, kInput,    "Maxime", "Prénom"),
    field("MaskEdit1",       Kind::DateField,  {152, 198, 105, 20}, kInput,    "", "Date de naissance"),
    field("MaskEdit2",       Kind::DateField,  {152, 222, 105, 20}, kExamDate, "", "Date de l'examen"),
    pickList("FlatComboBox1",                  {152, 246, 105, 19}, kSexes, 13, "Sexe"),
    spin("Edit2",            Kind::WholeSpinField,   {152, 270, 105, 20}, {50, 250, 1, 167},    "Taille en centimètres"),
    spin("Edit5",            Kind::DecimalSpinField, {152, 295, 105, 20}, {10, 200, 0.1, 81.8}, "Poids actuel en kilogrammes"),
    field("FlatEdit1",       Kind::TextField,  {152, 320, 105, 19}, kResult,   "", "Poids idéal en kilogrammes"),
    field("FlatEdit",        Kind::TextField,  {152, 344, 105, 19}, kResult,   "", "Poids différentiel en kilogrammes"),
    field("Edit12",          Kind::TextField,  {152, 368, 105, 19}, kResult,   "", "Rapport actuel / idéal"),
    own("Chart1",            Kind::Chart,        {272, 142, 340, 251}, {},                   "", "Graphique des poids actuel et idéal"),
    own("RichEdit1",         Kind::SummaryField, {696, 112, 314, 329}, {"Arial", 16, false}, "RichEdit1", "Fiche"),
};
// clang-format on

constexpr const char* kTabOrder[] = {
    "Chart1",        "RichEdit1", "Edit2",     "Edit5", "FlatEdit", "Edit12",
    "FlatComboBox1", "MaskEdit2", "MaskEdit1", "Edit4", "Edit3",    "FlatEdit1",
};

// The keys of each command: none an editing key of a line edit. Ctrl+Entrée
// is the main keyboard's Enter or the keypad's.
constexpr QKeyCombination kNewKeys[] = {Qt::CTRL | Qt::Key_N};
// bindKeys puts all three into one QShortcut, so each runs the same handler. Qt reports Return and
// the keypad's Enter as different keys, hence two Ctrl entries.
constexpr QKeyCombination kComputeKeys[] = {Qt::Key_F9, Qt::CTRL | Qt::Key_Return,
                                            Qt::CTRL | Qt::Key_Enter};
// Shift keeps this apart from Ctrl+C, which a focused line edit uses to copy its own selection.
constexpr QKeyCombination kCopyKeys[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_C};
constexpr QKeyCombination kPrintKeys[] = {Qt::CTRL | Qt::Key_P};
constexpr QKeyCombination kAboutKeys[] = {Qt::Key_F1};
constexpr QKeyCombination kQuitKeys[] = {Qt::CTRL | Qt::Key_Q};

// Looked up by comparing picture names. A name that matches no entry yields an empty span, so that
// command would still answer clicks but have no keys.
constexpr CommandKeys kCommandKeys[] = {
    {"Image5", kNewKeys},    {"Image10", kComputeKeys}, {"Image9", kCopyKeys},
    {"Image11", kPrintKeys}, {"Image7", kAboutKeys},    {"Image8", kQuitKeys},
};

using Field = PatientField;

// TForm1::fieldControl uses the PatientField value as an index here without looking at `field`, so
// an entry out of place would hand back another field's control.
constexpr FieldControl kFieldControls[] = {
    {Field::Name, "Edit3"},          {Field::FirstName, "Edit4"},
    {Field::BirthDate, "MaskEdit1"}, {Field::ExamDate, "MaskEdit2"},
    {Field::Sex, "FlatComboBox1"},   {Field::Height, "Edit2"},
    {Field::Weight, "Edit5"},        {Field::IdealWeight, "FlatEdit1"},
    {Field::Difference, "FlatEdit"}, {Field::Ratio, "Edit12"},
};

// kRows is constexpr so that this can run during compilation: a table that fails the check stops
// the build.
static_assert(paintsEveryColour(kRows));

constexpr bool inFieldOrder() {
    for (std::size_t i = 0; i < std::size(kFieldControls); ++i) {
        // Each enumerator must equal its position. If Sex and Height changed places, entry 4 would
        // hold value 5 and the build would stop.
        if (static_cast<std::size_t>(kFieldControls[i].field) != i) {
            return false;
        }
    }
    // The loop alone would accept a table cut short at the end: without Ratio, entries 0 to 8 are
    // still in order, but there are nine instead of ten.
    return std::size(kFieldControls) == kPatientFieldCount;
}
static_assert(inFieldOrder());

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it. Row
// order is stacking order, so moving a row changes what covers what.
std::span<const DesignRow> mainWindowDesign() {
    return kRows;
}

// The fixed extent makes the field count part of the type, so a table of another size would not
// convert.
std::span<const FieldControl, kPatientFieldCount> mainWindowFieldControls() {
    return kFieldControls;
}

// The order does not follow the layout: height and weight come before the names and dates,
// although they stand below them.
std::span<const char* const> mainWindowTabOrder() {
    return kTabOrder;
}

// TForm1::bindHandlers pairs these keys with the handler of the same picture's click, so a new
// command needs an entry there too.
std::span<const CommandKeys> mainWindowCommandKeys() {
    return kCommandKeys;
}

}  // namespace kalimbra
