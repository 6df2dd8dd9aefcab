// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The fields of a patient sheet, described once: which text of the sheet
// each one holds, the label and unit the summary writes with it, and whether
// Compute writes it back. The main window maps each field to its control and
// the printed sheet to its value box; both name a field by this enumeration.
#pragma once

#include <cstddef>
#include <iterator>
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

struct PatientFieldDescription {
    PatientField field;
    const char* name;  // the enumerator's, as exported for the tests
    std::string PatientSheet::*text;
    const char* label;  // as the summary names it
    const char* unit;   // empty for a field without one
    bool computed;      // written back by Compute
};

// The fields in the summary's order, which is also the enumeration's: the one
// table the window, the summary, the sheet and the tests follow.
// clang-format off
inline constexpr PatientFieldDescription kPatientFields[] = {
    {PatientField::Name,        "Name",        &PatientSheet::NameText,        "Nom",                "",   false},
    {PatientField::FirstName,   "FirstName",   &PatientSheet::FirstNameText,   "Prénom",             "",   false},
    {PatientField::BirthDate,   "BirthDate",   &PatientSheet::BirthDateText,   "Date de naissance",  "",   false},
    {PatientField::ExamDate,    "ExamDate",    &PatientSheet::ExamDateText,    "Date de l' examen",  "",   false},
    {PatientField::Sex,         "Sex",         &PatientSheet::SexText,         "Sexe",               "",   false},
    {PatientField::Height,      "Height",      &PatientSheet::HeightText,      "Taille",             "cm", true},
    {PatientField::Weight,      "Weight",      &PatientSheet::WeightText,      "Poids actuel",       "kg", true},
    {PatientField::IdealWeight, "IdealWeight", &PatientSheet::IdealWeightText, "Poids idéal",        "kg", true},
    {PatientField::Difference,  "Difference",  &PatientSheet::DifferenceText,  "Poids différentiel", "kg", true},
    {PatientField::Ratio,       "Ratio",       &PatientSheet::RatioText,       "Rapport",            "",   true},
};
// clang-format on

inline constexpr std::size_t kPatientFieldCount = std::size(kPatientFields);

constexpr bool inEnumerationOrder() {
    for (std::size_t i = 0; i < kPatientFieldCount; ++i) {
        if (static_cast<std::size_t>(kPatientFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumerationOrder(), "one row a field, in the enumeration's order");

constexpr std::span<const PatientFieldDescription, kPatientFieldCount> patientFields() {
    return kPatientFields;
}

// A result: a field Compute works out, not one of the two measurements it
// writes back as it read them.
constexpr bool isResult(const PatientFieldDescription& field) {
    return field.computed && field.field != PatientField::Height &&
           field.field != PatientField::Weight;
}

}  // namespace kalimbra
