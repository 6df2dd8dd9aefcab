// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <string>

#include "assessment/compute.h"
#include "assessment/errors.h"
#include "assessment/sheet_summary.h"

namespace kalimbra {
namespace {

// A sheet whose result fields still show an earlier run.
PatientSheet sheetWith(const char* height, const char* weight, const char* sex) {
    // The three "old" texts are markers: a test that finds one afterwards knows that Compute did
    // not write that field. Designated initialisers must keep the order in which PatientSheet
    // declares its members.
    return {.NameText = "BOULIMIC",
            .FirstNameText = "Maxime",
            .BirthDateText = "17/06/77",
            .ExamDateText = "20/12/26",
            .SexText = sex,
            .HeightText = height,
            .WeightText = weight,
            .IdealWeightText = "old ideal",
            .DifferenceText = "old difference",
            .RatioText = "old ratio"};
}

// One separator serves both for reading the weight and for writing the results. The texts are what
// the sheet shows; the two bar values are the numbers returned beside them.
struct ResultCase {
    const char* why;
    const char* height;
    const char* weight;
    const char* sex;
    char32_t separator;
    const char* ideal;
    const char* difference;
    const char* ratio;
    double currentBar;
    double idealBar;
};

// The ideal weights fit height - 100 - (height - 150) / 4 for Masculin, with 2.5 as the divisor
// for Féminin. At 167 this gives 67 - 4.25 = 62.75 and 67 - 6.8 = 60.2. The difference is weight
// minus ideal, 81.8 - 62.75 = 19.05, and the ratio is weight over ideal. Low heights make the
// ideal, and with it the ratio, negative. $A7 is 167 in hexadecimal, and a bare separator reads as
// a weight of 0.
const ResultCase kResultCases[] = {
    {"the sample patient", "167", "81,8", "Masculin", U',', "62,75", "19,05", "1,30358565737052",
     81.8, 62.75},
    {"the sample as a woman", "167", "81,8", "Féminin", U',', "60,2", "21,6", "1,35880398671096",
     81.8, 60.2},
    {"decimal point", "167", "81.8", "Masculin", U'.', "62.75", "19.05", "1.30358565737052", 81.8,
     62.75},
    {"tiny weight", "167", "0,00001", "Masculin", U',', "62,75", "-62,74999", "1,59362549800797E-7",
     0.00001, 62.75},
    {"a tall man", "180", "75", "Masculin", U',', "72,5", "2,5", "1,03448275862069", 75, 72.5},
    {"a woman under her ideal", "160", "55,5", "Féminin", U',', "56", "-0,5", "0,991071428571429",
     55.5, 56},
    {"negative ideal weight", "83", "70", "Masculin", U',', "-0,25", "70,25", "-280", 70, -0.25},
    {"ideal weight below one", "67", "70", "Féminin", U',', "0,2", "69,8", "350", 70, 0.2},
    {"no lower height limit", "0", "81,8", "Masculin", U',', "-62,5", "144,3", "-1,3088", 81.8,
     -62.5},
    {"no upper height limit", "300", "81,8", "Masculin", U',', "162,5", "-80,7",
     "0,503384615384615", 81.8, 162.5},
    {"height with a leading blank", " 167", "81,8", "Masculin", U',', "62,75", "19,05",
     "1,30358565737052", 81.8, 62.75},
    {"height with a plus sign", "+167", "81,8", "Masculin", U',', "62,75", "19,05",
     "1,30358565737052", 81.8, 62.75},
    {"hexadecimal height", "$A7", "81,8", "Masculin", U',', "62,75", "19,05", "1,30358565737052",
     81.8, 62.75},
    {"weight of a bare separator", "167", ",", "Masculin", U',', "62,75", "-62,75", "0", 0, 62.75},
};

TEST(Compute, WritesTheResultTextsAndFigures) {
    for (const ResultCase& c : kResultCases) {
        SCOPED_TRACE(c.why);
        PatientSheet sheet = sheetWith(c.height, c.weight, c.sex);
        const ComputeResult result = Compute(sheet, c.separator);
        EXPECT_EQ(sheet.IdealWeightText, c.ideal);
        EXPECT_EQ(sheet.DifferenceText, c.difference);
        EXPECT_EQ(sheet.RatioText, c.ratio);
        // Stops the test when there are no figures, since they are dereferenced below.
        ASSERT_TRUE(result.Figures.has_value());
        EXPECT_EQ(result.CurrentWeight, c.currentBar);
        EXPECT_EQ(result.Figures->IdealWeight, c.idealBar);
        // The summary is rebuilt from the sheet after the call, so it has to contain the new
        // result texts and not the old ones.
        EXPECT_EQ(result.Summary, BuildSheetSummary(sheet));
    }
}

TEST(Compute, FiguresAreTheDisplayedTextsReadBack) {
    PatientSheet sheet = sheetWith("167", "81,8", "Masculin");
    const ComputeResult result = Compute(sheet, U',');
    EXPECT_EQ(result.HeightCm, 167);
    EXPECT_EQ(result.Figures->WeightDifference, 19.05);
    // 81.8 / 62.75 is 1.3035856573705179…, which the text rounds to 1,30358565737052. The two
    // differ by more than the spacing of doubles here, so an unrounded quotient would fail this
    // exact comparison.
    EXPECT_EQ(result.Figures->WeightRatio, 1.30358565737052);
}

TEST(Compute, FillsEmptyHeightAndWeightWithZeroTexts) {
    struct Case {
        const char* sex;
        const char* ideal;
        const char* difference;
    };
    // With a height of 0 the ideal is -100 + 150 / 4 = -62.5 for a man and -100 + 150 / 2.5 = -40
    // for a woman. A weight of 0 minus that ideal gives the positive difference.
    for (const Case& c : {Case{"Masculin", "-62,5", "62,5"}, Case{"Féminin", "-40", "40"}}) {
        SCOPED_TRACE(c.sex);
        PatientSheet sheet = sheetWith("", "", c.sex);
        const ComputeResult result = Compute(sheet, U',');
        EXPECT_EQ(sheet.HeightText, "000");
        EXPECT_EQ(sheet.WeightText, "00,00");
        EXPECT_EQ(sheet.IdealWeightText, c.ideal);
        EXPECT_EQ(sheet.DifferenceText, c.difference);
        EXPECT_EQ(sheet.RatioText, "0");  // zero over a negative ideal weight is a negative zero
        EXPECT_EQ(result.Summary, BuildSheetSummary(sheet));
    }
}

TEST(Compute, SummaryOfAFreshSheetAfterChoosingASex) {
    PatientSheet sheet = sheetWith("", "", "Masculin");
    sheet.NameText = sheet.FirstNameText = "";
    sheet.BirthDateText = "  /  /  ";  // the emptied date field, read back
    sheet.IdealWeightText = sheet.DifferenceText = sheet.RatioText = "";
    // Lines are parted by CR LF with none after the last. An empty field keeps its label and the
    // blank after the colon, and the filled-in 000 and 00,00 appear as they stand on the sheet.
    EXPECT_EQ(Compute(sheet, U',').Summary,
              "Nom : \r\n"
              "Prénom : \r\n"
              "Date de naissance :   /  /  \r\n"
              "Date de l' examen : 20/12/26\r\n"
              "Sexe : Masculin\r\n"
              "Taille : 000 cm\r\n"
              "Poids actuel : 00,00 kg\r\n"
              "Poids idéal : -62,5 kg\r\n"
              "Poids différentiel : 62,5 kg\r\n"
              "Rapport : 0");
}

TEST(Compute, WithoutAKnownSexChangesNoResultButRebuildsTheSummary) {
    // The sex is matched exactly: letter case, accent and a trailing blank all count. The weight
    // is still converted without a match, so its bar has a value while the figures are absent.
    for (const char* sex : {"", "masculin", "MASCULIN", "Masculin ", "Feminin", "féminin"}) {
        SCOPED_TRACE(sex);
        PatientSheet sheet = sheetWith("167", "81,8", sex);
        const ComputeResult result = Compute(sheet, U',');
        EXPECT_FALSE(result.Figures.has_value());
        EXPECT_EQ(result.CurrentWeight, 81.8);
        EXPECT_EQ(sheet.IdealWeightText, "old ideal");
        EXPECT_EQ(sheet.DifferenceText, "old difference");
        EXPECT_EQ(sheet.RatioText, "old ratio");
        EXPECT_EQ(result.Summary, BuildSheetSummary(sheet));
    }
}

TEST(Compute, OffsetsWrapAroundAs32BitIntegers) {
    // The lowest 32-bit height makes both subtractions, of 100 and of 150, pass the lower limit.
    // Without wrapping the ideal would be -1610612798.5 instead of a positive number.
    PatientSheet sheet = sheetWith("-2147483648", "81,8", "Masculin");
    Compute(sheet, U',');
    // 2147483548 - 2147483498 / 4 after both subtractions wrapped round
    EXPECT_EQ(sheet.IdealWeightText, "1610612673,5");
}

// The overflow flag tells which of the two exception types is due, and the last two texts show
// what the height and weight fields hold once the error has been thrown.
struct FailureCase {
    const char* why;
    const char* height;
    const char* weight;
    char32_t separator;
    bool overflow;
    const char* message;
    const char* heightAfter;
    const char* weightAfter;
};

// Empty fields are filled before the conversion fails, so under a decimal point the error quotes
// 00,00 and both default texts stay on the sheet. A height of one blank is not empty and is quoted
// as it is. 1E400 is well-formed but exceeds the largest double, about 1.8E308, hence an overflow
// and not a conversion error.
const FailureCase kFailureCases[] = {
    {"decimal height", "1,5", "81,8", U',', false, "'1,5' n'est pas une valeur entière correcte",
     "1,5", "81,8"},
    {"trailing blank in the height", "167 ", "81,8", U',', false,
     "'167 ' n'est pas une valeur entière correcte", "167 ", "81,8"},
    {"blank height is not empty", " ", "81,8", U',', false,
     "' ' n'est pas une valeur entière correcte", " ", "81,8"},
    {"minus alone as weight", "167", "-", U',', false,
     "'-' n'est pas une valeur en virgule flottante correcte", "167", "-"},
    {"default weight under a decimal point", "", "", U'.', false,
     "'00,00' n'est pas une valeur en virgule flottante correcte", "000", "00,00"},
    {"weight beyond a double", "167", "1E400", U',', true, "Débordement en virgule flottante",
     "167", "1E400"},
};

TEST(Compute, StopsAtTheFailingStepKeepingEarlierChanges) {
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.why);
        PatientSheet sheet = sheetWith(c.height, c.weight, "Masculin");
        try {
            Compute(sheet, c.separator);
            // Reached when Compute returns normally. The failure is recorded without leaving the
            // test, so the field checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const EOverflow& error) {
            EXPECT_TRUE(c.overflow);
            EXPECT_STREQ(error.what(), c.message);
        } catch (const EConvertError& error) {
            EXPECT_FALSE(c.overflow);
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(sheet.HeightText, c.heightAfter);
        EXPECT_EQ(sheet.WeightText, c.weightAfter);
        EXPECT_EQ(sheet.IdealWeightText, "old ideal");
        EXPECT_EQ(sheet.DifferenceText, "old difference");
        EXPECT_EQ(sheet.RatioText, "old ratio");
    }
}

TEST(Compute, OverflowOfTheDifferenceKeepsTheTextsWrittenSoFar) {
    // The weight is the lowest double. Rounded to 15 digits, the difference becomes
    // -1,79769313486232E308, which lies beyond that limit, so reading the text back overflows
    // after it was written and before the ratio is reached.
    PatientSheet sheet = sheetWith("167", "-1,7976931348623157E308", "Masculin");
    EXPECT_THROW(Compute(sheet, U','), EOverflow);
    EXPECT_EQ(sheet.IdealWeightText, "62,75");
    EXPECT_EQ(sheet.DifferenceText, "-1,79769313486232E308");
    EXPECT_EQ(sheet.RatioText, "old ratio");
}

TEST(Compute, OverflowOfTheRatioKeepsAllThreeTexts) {
    // The ideal weight of 0.2 makes the ratio 1E308 / 0.2 = 5E308, too large for a double although
    // the difference still fits. The ratio's text is already on the sheet when the error is
    // thrown.
    PatientSheet sheet = sheetWith("67", "1E308", "Féminin");
    EXPECT_THROW(Compute(sheet, U','), EOverflow);
    EXPECT_EQ(sheet.IdealWeightText, "0,2");
    EXPECT_EQ(sheet.DifferenceText, "1E308");
    EXPECT_EQ(sheet.RatioText, "5E308");
}

}  // namespace
}  // namespace kalimbra
