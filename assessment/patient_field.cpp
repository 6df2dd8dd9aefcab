// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/patient_field.h"

#include <iterator>

namespace kalimbra {

namespace {

using Field = PatientField;
using Sheet = PatientSheet;

// clang-format off
constexpr PatientFieldDescription kFields[] = {
    {Field::Name,        "Name",        &Sheet::NameText,        "Nom",                "",   false},
    {Field::FirstName,   "FirstName",   &Sheet::FirstNameText,   "Prénom",             "",   false},
    {Field::BirthDate,   "BirthDate",   &Sheet::BirthDateText,   "Date de naissance",  "",   false},
    {Field::ExamDate,    "ExamDate",    &Sheet::ExamDateText,    "Date de l' examen",  "",   false},
    {Field::Sex,         "Sex",         &Sheet::SexText,         "Sexe",               "",   false},
    {Field::Height,      "Height",      &Sheet::HeightText,      "Taille",             "cm", true},
    {Field::Weight,      "Weight",      &Sheet::WeightText,      "Poids actuel",       "kg", true},
    {Field::IdealWeight, "IdealWeight", &Sheet::IdealWeightText, "Poids idéal",        "kg", true},
    {Field::Difference,  "Difference",  &Sheet::DifferenceText,  "Poids différentiel", "kg", true},
    {Field::Ratio,       "Ratio",       &Sheet::RatioText,       "Rapport",            "",   true},
};
// clang-format on

static_assert(std::size(kFields) == kPatientFieldCount);

// Compares each row's enumerator value with its index, so a PatientField cast to an integer finds
// its own row. Height, for instance, has the value 5 and must be row 5, counting from 0.
constexpr bool inEnumerationOrder() {
    for (std::size_t i = 0; i < kPatientFieldCount; ++i) {
        if (static_cast<std::size_t>(kFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
// Checked while compiling: swapping two rows, or adding an enumerator in the middle without its
// row at the same place, stops the build instead of pairing a field with another's text and label.
static_assert(inEnumerationOrder());

}  // namespace

// A view of the constant table, not a copy: it stays valid for the whole run, and its length is
// part of the type.
std::span<const PatientFieldDescription, kPatientFieldCount> patientFields() {
    return kFields;
}

}  // namespace kalimbra
