// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The ten fields of a patient sheet, described once: which text of the sheet
// each one holds, the label and unit the summary writes with it, and whether
// Compute writes it back. The main window maps each field to its control and
// the printed sheet to its value box; both name a field by this enumeration.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "assessment/patient_sheet.h"

namespace kalimbra {

enum class PatientField {
    Name,
    FirstName,
    BirthDate,
    ExamDate,
    Sex,
    Height,
    Weight,
    IdealWeight,
    Difference,
    Ratio,
};

inline constexpr std::size_t kPatientFieldCount = 10;

struct PatientFieldDescription {
    PatientField field;
    const char* name;  // the enumerator's, as exported for the tests
    std::string PatientSheet::*text;
    const char* label;  // as the summary names it
    const char* unit;   // empty for a field without one
    bool computed;      // written back by Compute
};

// The ten fields in the summary's order, which is also the enumeration's.
std::span<const PatientFieldDescription, kPatientFieldCount> patientFields();

}  // namespace kalimbra
