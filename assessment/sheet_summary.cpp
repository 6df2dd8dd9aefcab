// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/sheet_summary.h"

#include "assessment/patient_field.h"

namespace kalimbra {

namespace {

constexpr const char* kLineBreak = "\r\n";

}  // namespace

std::string BuildSheetSummary(const PatientSheet& sheet) {
    std::string summary;
    for (const PatientFieldDescription& field : patientFields()) {
        // The break goes in front of a line, so the last line ends without one. After the first
        // pass the summary holds at least a label, even when the sheet's text is empty.
        if (!summary.empty()) {
            summary += kLineBreak;
        }
        summary += field.label;
        summary += " : ";
        summary += sheet.*field.text;
        if (*field.unit != '\0') {
            summary += ' ';
            summary += field.unit;
        }
    }
    return summary;
}

}  // namespace kalimbra
