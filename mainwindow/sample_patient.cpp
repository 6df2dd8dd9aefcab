// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "mainwindow/sample_patient.h"

#include <cstring>

#include "assessment/compute.h"
#include "components/design/design_builder.h"
#include "components/texts/date_field_rule.h"
#include "mainwindow/main_window_design.h"

namespace kalimbra {

namespace {

// The field's enum value is the index into the control list, so the two must keep the same order.
const DesignRow& rowOf(PatientField field) {
    const char* control = mainWindowFieldControls()[static_cast<std::size_t>(field)].control;
    for (const DesignRow& row : mainWindowDesign()) {
        // Compares the characters, as equal names from two tables need not share an address.
        if (std::strcmp(row.name, control) == 0) {
            return row;
        }
    }
    // Ends the program, so no path leaves the function without a row.
    qFatal("No row of the main window's design is named %s", control);
}

// The text a field's control shows once built, as the sheet holds it.
QString startingText(PatientField field, const RegionalSettings& settings, QDate today) {
    const DesignRow& row = rowOf(field);
    switch (row.kind) {
        case DesignKind::DateField: {
            const QString date = startingDate(field, today).toString(settings.shortDateFormat);
            return readDateFieldText(fitDateFieldText(date, settings.dateSeparator));
        }
        case DesignKind::PickList:
            // The first item is the starting choice, so a pick list's row needs at least one.
            return QString::fromUtf8(row.items.front());
        case DesignKind::WholeSpinField:
        case DesignKind::DecimalSpinField:
            return numberFieldStartText(row, settings);
        default:
            return QString::fromUtf8(row.text);
    }
}

}  // namespace

QDate startingDate(PatientField field, QDate today) {
    // Any field but the birth date yields today, so callers should ask only for date fields.
    return field == PatientField::BirthDate ? kSampleBirthDate : today;
}

PatientSheet samplePatientSheet(const RegionalSettings& settings, QDate today) {
    PatientSheet sheet;
    for (const PatientFieldDescription& field : patientFields()) {
        // The description's text is a pointer to a member, which selects the string of the sheet
        // to fill.
        sheet.*field.text = startingText(field.field, settings, today).toStdString();
    }
    // Must follow the loop, since it works on the filled sheet, with the decimal separator of the
    // same settings.
    Compute(sheet, settings.decimalSeparatorCode());
    return sheet;
}

}  // namespace kalimbra
