// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assessment/patient_field.h"

namespace kalimbra {
namespace {

using Field = PatientField;

// Each field names its own text of the sheet, the one the design says.
TEST(PatientFields, EachFieldIsItsOwnTextOfTheSheet) {
    const std::pair<PatientField, std::string PatientSheet::*> expected[] = {
        {Field::Name, &PatientSheet::NameText},
        {Field::FirstName, &PatientSheet::FirstNameText},
        {Field::BirthDate, &PatientSheet::BirthDateText},
        {Field::ExamDate, &PatientSheet::ExamDateText},
        {Field::Sex, &PatientSheet::SexText},
        {Field::Height, &PatientSheet::HeightText},
        {Field::Weight, &PatientSheet::WeightText},
        {Field::IdealWeight, &PatientSheet::IdealWeightText},
        {Field::Difference, &PatientSheet::DifferenceText},
        {Field::Ratio, &PatientSheet::RatioText},
    };
    ASSERT_EQ(patientFields().size(), std::size(expected))
        << "a field was added to or removed from the field table: list it here with its text";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(patientFields()[i].label);
        EXPECT_EQ(patientFields()[i].field, expected[i].first);
        PatientSheet sheet;
        sheet.*patientFields()[i].text = "marked";
        EXPECT_EQ(sheet.*expected[i].second, "marked");
    }
}

// The texts Compute writes back: the two measurements and the three results.
TEST(PatientFields, ComputeWritesTheMeasurementsAndTheResults) {
    const std::set<PatientField> computed = {Field::Height, Field::Weight, Field::IdealWeight,
                                             Field::Difference, Field::Ratio};
    for (const PatientFieldDescription& field : patientFields()) {
        SCOPED_TRACE(field.label);
        EXPECT_EQ(field.computed, computed.count(field.field) == 1)
            << "whether Compute writes the field back: the table and this test's list differ";
    }
}

// The results, which New empties and a screen reader hears after Compute: what
// Compute writes but the two measurements.
TEST(PatientFields, TheResultsAreWhatComputeWorksOut) {
    const std::set<PatientField> results = {Field::IdealWeight, Field::Difference, Field::Ratio};
    for (const PatientFieldDescription& field : patientFields()) {
        SCOPED_TRACE(field.label);
        EXPECT_EQ(isResult(field), results.count(field.field) == 1)
            << "whether Compute works the field out: the table and this test's list differ";
    }
}

}  // namespace
}  // namespace kalimbra
