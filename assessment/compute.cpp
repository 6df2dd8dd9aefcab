// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/compute.h"

#include <optional>

#include "assessment/extended_precision.h"
#include "assessment/number_text.h"
#include "assessment/sheet_summary.h"
#include "assessment/stored_double.h"

namespace kalimbra {

namespace {

// Turns the sheet's texts into numbers, applies the weight formula and writes the results back as
// texts. Each figure is the double read back from its own text, so numbers and texts agree. The
// ideal weight comes first, because the difference and the ratio are taken from its read-back
// value. The sheet is changed as the steps go, and the summary is built from it last.
constexpr const char* kDefaultHeightText = "000";
constexpr const char* kDefaultWeightText = "00,00";  // a literal comma, whatever the separator
constexpr std::int32_t kFirstOffset = 100;
constexpr std::int32_t kSecondOffset = 150;
// Both divisors are exact in binary, so widening them from float to Extended changes nothing.
constexpr float kMaleDivisor = 4.0f;
constexpr float kFemaleDivisor = 2.5f;

void fillWhenEmpty(std::string& text, const char* defaultText) {
    if (text.empty()) {
        text = defaultText;
    }
}

std::optional<Extended> divisorFor(const std::string& sexText) {
    if (sexText == kMaleSex) {
        return kMaleDivisor;
    }
    if (sexText == kFemaleSex) {
        return kFemaleDivisor;
    }
    return std::nullopt;
}

// The offsets are subtracted as 32-bit integers, wrapping around at the bottom.
Extended offsetHeight(std::int32_t heightCm, std::int32_t offset) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(heightCm) -
                                     static_cast<std::uint32_t>(offset));
}

// Writes the value as the field's text and reads the text back as the figure.
double writeAndReadBack(std::string& field, Extended value, char32_t decimalSeparator) {
    // The text is stored before it is parsed, so it stays in the sheet if reading it back throws.
    field = GeneralNumberText(value, decimalSeparator);
    return StoreAsDouble(ParseDecimalNumber(field, decimalSeparator));
}

WeightFigures computeFigures(PatientSheet& sheet, std::int32_t heightCm, double currentWeight,
                             Extended divisor, char32_t decimalSeparator) {
    // For 180 cm, 80 - 30 / 4 gives 72.5 with the male divisor and 80 - 30 / 2.5 gives 68 with the
    // female one.
    const Extended ideal =
        offsetHeight(heightCm, kFirstOffset) - offsetHeight(heightCm, kSecondOffset) / divisor;
    WeightFigures figures{};
    figures.IdealWeight = writeAndReadBack(sheet.IdealWeightText, ideal, decimalSeparator);
    // Widened so that the subtraction and the division below run in Extended, both operands being
    // doubles otherwise.
    const Extended current = currentWeight;
    figures.WeightDifference =
        writeAndReadBack(sheet.DifferenceText, current - figures.IdealWeight, decimalSeparator);
    figures.WeightRatio =
        writeAndReadBack(sheet.RatioText, current / figures.IdealWeight, decimalSeparator);
    return figures;
}

}  // namespace

ComputeResult Compute(PatientSheet& sheet, char32_t decimalSeparator) {
    // Must come before the first parse, so that reading, formula and writing all round to 64-bit
    // significands.
    const ExtendedPrecisionScope extended;
    fillWhenEmpty(sheet.HeightText, kDefaultHeightText);
    fillWhenEmpty(sheet.WeightText, kDefaultWeightText);
    ComputeResult result{};
    result.HeightCm = ParseWholeNumber(sheet.HeightText);
    result.CurrentWeight = StoreAsDouble(ParseDecimalNumber(sheet.WeightText, decimalSeparator));
    // Without a matching sex the three result texts keep what they held, and the summary is still
    // built.
    if (const std::optional<Extended> divisor = divisorFor(sheet.SexText)) {
        result.Figures = computeFigures(sheet, result.HeightCm, result.CurrentWeight, *divisor,
                                        decimalSeparator);
    }
    result.Summary = BuildSheetSummary(sheet);
    return result;
}

}  // namespace kalimbra
