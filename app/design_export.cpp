// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A tool of the build: writes the designs of the main window, the about box
// and the printed sheet as JSON (the title, each control's kind, box and
// accessible name, the colours it paints, the tab order, the fields' controls
// in the fields' order, the window shapes, the sheet's elements in
// millimetres), and the patient's
// fields with the sample patient the window starts with, so that the
// end-to-end harness takes every coordinate, field and text from the one
// design the program is built from.
//
//     design_export FILE
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include <QColor>
#include <QDate>
#include <QLocale>

#include "about/about_box_design.h"
#include "assessment/patient_field.h"
#include "chart/chart_style.h"
#include "components/application_title.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/flat_line_edit.h"
#include "mainwindow/main_window_design.h"
#include "mainwindow/sample_patient.h"
#include "printsheet/sheet_report_design.h"

namespace {

using namespace kalimbra;

// Gives the "kind" string that readers of the JSON see, so renaming one changes the output format.
// The switch has no default, which lets a compiler warn about a kind without a case; such a kind
// would be exported as an empty string.
const char* kindName(DesignKind kind) {
    switch (kind) {
        case DesignKind::Picture:
            return "Picture";
        case DesignKind::PictureButton:
            return "PictureButton";
        case DesignKind::Label:
            return "Label";
        case DesignKind::ShadowLabel:
            return "ShadowLabel";
        case DesignKind::LinkLabel:
            return "LinkLabel";
        case DesignKind::TextField:
            return "TextField";
        case DesignKind::DateField:
            return "DateField";
        case DesignKind::PickList:
            return "PickList";
        case DesignKind::WholeSpinField:
            return "WholeSpinField";
        case DesignKind::DecimalSpinField:
            return "DecimalSpinField";
        case DesignKind::FadingLine:
            return "FadingLine";
        case DesignKind::Chart:
            return "Chart";
        case DesignKind::SummaryField:
            return "SummaryField";
    }
    return "";
}

QJsonArray pair(int a, int b) {
    return {a, b};
}

QString colourName(QRgb colour) {
    return QColor::fromRgba(colour).name();
}

QString colourName(const QColor& colour) {
    return colour.name();
}

bool isField(DesignKind kind) {
    return kind == DesignKind::TextField || kind == DesignKind::DateField ||
           kind == DesignKind::WholeSpinField || kind == DesignKind::DecimalSpinField;
}

// The colours a row gives its control, as #rrggbb: its text's, a field's
// backgrounds without and with the focus and its flat border, a link's under
// the pointer, a shadow's. A colour the row leaves to the window is left out.
QJsonObject colours(const DesignRow& row) {
    QJsonObject all;
    if (row.colour != 0) {
        all.insert("text", colourName(row.colour));
    }
    if (isField(row.kind)) {
        all.insert("background", colourName(row.field.colorFlat));
        all.insert("focusedBackground", colourName(row.field.colorFocused));
        all.insert("border", colourName(FlatLineEdit::kBorderColour));
    } else if (row.kind == DesignKind::PickList) {
        all.insert("background", colourName(FlatComboBox::kBackgroundColour));
        all.insert("border", colourName(FlatLineEdit::kBorderColour));
    }
    if (row.hoverColour != 0) {
        all.insert("hover", colourName(row.hoverColour));
    }
    if (row.shadowColour != 0) {
        all.insert("shadow", colourName(row.shadowColour));
    }
    return all;
}

// The window chart's colours: its background, title and texts, its value
// boxes' background, and its two bars'.
QJsonObject chartColours() {
    const ChartStyle style;
    return {
        {"background", colourName(style.background)},
        {"title", colourName(style.titleColour)},
        {"text", colourName(style.textColour)},
        {"markBackground", colourName(style.markBackground)},
        {"currentWeightBar", colourName(kCurrentWeightBar.colour)},
        {"idealWeightBar", colourName(kIdealWeightBar.colour)},
    };
}

QJsonObject controls(std::span<const DesignRow> rows) {
    QJsonObject all;
    for (const DesignRow& row : rows) {
        QJsonObject control{
            {"kind", kindName(row.kind)},
            {"box", QJsonArray{row.box.x(), row.box.y(), row.box.width(), row.box.height()}},
        };
        if (row.accessibleName != nullptr) {
            control.insert("accessibleName", QString::fromUtf8(row.accessibleName));
        }
        const QJsonObject painted = row.kind == DesignKind::Chart ? chartColours() : colours(row);
        if (!painted.isEmpty()) {
            control.insert("colours", painted);
        }
        all.insert(QString::fromLatin1(row.name), control);
    }
    return all;
}

// An array, unlike the object of controls, keeps the order of the list, which is what the tab
// order consists of.
QJsonArray names(std::span<const char* const> list) {
    QJsonArray all;
    for (const char* name : list) {
        all.append(QString::fromLatin1(name));
    }
    return all;
}

// "tabOrder" and "fields" hold control names, to be looked up as keys in "controls".
QJsonObject mainWindow() {
    QJsonArray fields;
    for (const FieldControl& field : mainWindowFieldControls()) {
        fields.append(QString::fromLatin1(field.control));
    }
    return {
        {"size", pair(kMainWindowSize.width(), kMainWindowSize.height())},
        {"cornerEllipse", kMainWindowCornerEllipse},
        {"controls", controls(mainWindowDesign())},
        {"tabOrder", names(mainWindowTabOrder())},
        {"fields", fields},
    };
}

// Unlike the main window, the box has a shape origin, since its rounded shape starts at (3, 2) and
// not at the window's corner. It exports no tab order and no fields.
QJsonObject aboutBox() {
    return {
        {"size", pair(kAboutBoxSize.width(), kAboutBoxSize.height())},
        {"shapeOrigin", pair(kAboutShapeOrigin.x(), kAboutShapeOrigin.y())},
        {"cornerEllipse", kAboutCornerEllipse},
        {"controls", controls(aboutBoxDesign())},
    };
}

QString fieldName(PatientField field) {
    return QString::fromLatin1(patientFields()[static_cast<std::size_t>(field)].name);
}

QString sheetValueBox(PatientField field) {
    for (const ReportElement& element : reportDesign()) {
        if (element.kind == ReportKind::ValueLabel && element.field == field) {
            return QString::fromLatin1(element.name);
        }
    }
    return {};
}

// The fields in their order, and the sample patient under French settings;
// the examination's date, today's, is left out.
QJsonObject patient() {
    QJsonArray fields;
    for (const PatientFieldDescription& field : patientFields()) {
        fields.append(QJsonObject{
            {"name", fieldName(field.field)},
            {"label", QString::fromUtf8(field.label)},
            {"unit", QString::fromUtf8(field.unit)},
            {"computed", field.computed},
            {"control",
             QString::fromLatin1(
                 mainWindowFieldControls()[static_cast<std::size_t>(field.field)].control)},
            {"sheetBox", sheetValueBox(field.field)},
        });
    }
    const PatientSheet sample =
        samplePatientSheet(RegionalSettings::fromLocale(QLocale(QLocale::French, QLocale::France)),
                           QDate::currentDate());
    QJsonObject texts;
    for (const PatientFieldDescription& field : patientFields()) {
        if (field.field != PatientField::ExamDate) {
            texts.insert(fieldName(field.field), QString::fromStdString(sample.*field.text));
        }
    }
    return {{"fields", fields}, {"sample", texts}};
}

const char* reportKindName(ReportKind kind) {
    switch (kind) {
        case ReportKind::Picture:
            return "Picture";
        case ReportKind::Rule:
            return "Rule";
        case ReportKind::Label:
            return "Label";
        case ReportKind::ValueLabel:
            return "ValueLabel";
        case ReportKind::Chart:
            return "Chart";
        case ReportKind::RichText:
            return "RichText";
    }
    return "";
}

// The sheet's elements, in millimetres from the page's top-left corner.
QJsonObject sheet() {
    QJsonObject elements;
    for (const ReportElement& element : reportDesign()) {
        QJsonObject row{
            {"kind", reportKindName(element.kind)},
            {"box", QJsonArray{element.box.x(), element.box.y(), element.box.width(),
                               element.box.height()}},
            {"centred", (element.alignment & Qt::AlignHCenter) != 0},
        };
        if (element.kind == ReportKind::ValueLabel) {
            row.insert("field", fieldName(element.field));
        } else if (element.kind == ReportKind::Label) {
            row.insert("text", QString::fromUtf8(element.text));
        }
        elements.insert(QString::fromLatin1(element.name), row);
    }
    return {{"pageSize", QJsonArray{kPageSizeMm.width(), kPageSizeMm.height()}},
            {"elements", elements}};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: design_export FILE\n", stderr);
        return 2;
    }
    const QJsonObject design{
        {"title", applicationTitle()}, {"mainWindow", mainWindow()},
        {"aboutBox", aboutBox()},      {"sheet", sheet()},
        {"patient", patient()},
    };
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(design).toJson()) < 0 ||
        !file.flush()) {
        std::fprintf(stderr, "design_export: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
