// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <string>

#include "assessment/sheet_summary.h"

namespace kalimbra {
namespace {

// Pins the exact text BuildSheetSummary gives for a sheet: a label, " : " and the field's text on
// each line, always in the same order. CR LF stands between fields and not after the last one.
// Height and the three weights carry a unit, the ratio none. The whole string is compared, so a
// changed blank, accent or order fails.
TEST(BuildSheetSummary, StatesTheWholeSheetAFieldALine) {
    const PatientSheet sample{.NameText = "BOULIMIC",
                              .FirstNameText = "Maxime",
                              .BirthDateText = "17/06/77",
                              .ExamDateText = "20/12/26",
                              .SexText = "Masculin",
                              .HeightText = "167",
                              .WeightText = "81,8",
                              .IdealWeightText = "62,75",
                              .DifferenceText = "19,05",
                              .RatioText = "1,30358565737052"};
    EXPECT_EQ(BuildSheetSummary(sample),
              "Nom : BOULIMIC\r\n"
              "Prénom : Maxime\r\n"
              "Date de naissance : 17/06/77\r\n"
              "Date de l' examen : 20/12/26\r\n"
              "Sexe : Masculin\r\n"
              "Taille : 167 cm\r\n"
              "Poids actuel : 81,8 kg\r\n"
              "Poids idéal : 62,75 kg\r\n"
              "Poids différentiel : 19,05 kg\r\n"
              "Rapport : 1,30358565737052");
}

// An empty text keeps its label and unit. "Taille :  cm" has two blanks in a row: the one after
// the colon and the one before the unit.
TEST(BuildSheetSummary, LeavesEmptyFieldsEmpty) {
    EXPECT_EQ(BuildSheetSummary(PatientSheet{}),
              "Nom : \r\n"
              "Prénom : \r\n"
              "Date de naissance : \r\n"
              "Date de l' examen : \r\n"
              "Sexe : \r\n"
              "Taille :  cm\r\n"
              "Poids actuel :  kg\r\n"
              "Poids idéal :  kg\r\n"
              "Poids différentiel :  kg\r\n"
              "Rapport : ");
}

TEST(BuildSheetSummary, InsertsTextsUntouched) {
    PatientSheet sheet;
    sheet.NameText = "  A\r\nB ";
    sheet.RatioText = "\t";
    const std::string summary = BuildSheetSummary(sheet);
    // Three blanks follow the colon, one from the label and two from the name. The name's own CR
    // LF stays too, so a summary may have more lines than fields.
    EXPECT_TRUE(summary.starts_with("Nom :   A\r\nB \r\nPrénom : "));
    EXPECT_TRUE(summary.ends_with("\r\nRapport : \t"));
}

}  // namespace
}  // namespace kalimbra
