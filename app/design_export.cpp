// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A tool of the build: writes the designs of the main window and the about
// box as JSON (the title, each control's kind, box and accessible name, the
// tab order, the fields' controls in the fields' order, the window shapes),
// so that the end-to-end harness takes every coordinate from the one design
// the program is built from.
//
//     design_export FILE
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "about/about_box_design.h"
#include "components/application_title.h"
#include "mainwindow/main_window_design.h"

namespace {

using namespace kalimbra;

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
        all.insert(QString::fromLatin1(row.name), control);
    }
    return all;
}

QJsonArray names(std::span<const char* const> list) {
    QJsonArray all;
    for (const char* name : list) {
        all.append(QString::fromLatin1(name));
    }
    return all;
}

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

QJsonObject aboutBox() {
    return {
        {"size", pair(kAboutBoxSize.width(), kAboutBoxSize.height())},
        {"shapeOrigin", pair(kAboutShapeOrigin.x(), kAboutShapeOrigin.y())},
        {"cornerEllipse", kAboutCornerEllipse},
        {"controls", controls(aboutBoxDesign())},
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: design_export FILE\n", stderr);
        return 2;
    }
    const QJsonObject design{
        {"title", applicationTitle()},
        {"mainWindow", mainWindow()},
        {"aboutBox", aboutBox()},
    };
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(design).toJson()) < 0 ||
        !file.flush()) {
        std::fprintf(stderr, "design_export: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
