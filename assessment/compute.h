// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The ideal-weight calculation: from the sheet's height, weight and sex texts to
// the ideal weight, the difference and the ratio, written back as texts and
// read back as the doubles the chart shows. Pure C++, no toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "assessment/patient_sheet.h"

namespace kalimbra {

struct WeightFigures {
    double IdealWeight;
    double WeightDifference;
    double WeightRatio;
};

struct ComputeResult {
    std::int32_t HeightCm;
    double CurrentWeight;
    std::optional<WeightFigures> Figures;  // empty when the sex matched neither key
    std::string Summary;                   // the summary this run built
};

// The sex keys: the exact texts of the sex list's items.
inline constexpr const char* kMaleSex = "Masculin";
inline constexpr const char* kFemaleSex = "Féminin";

// Runs the steps in order on `sheet`, in Extended precision on any thread. On
// failure it throws EConvertError or EOverflow and the sheet keeps the changes
// made before the failing step.
ComputeResult Compute(PatientSheet& sheet, char32_t decimalSeparator);

}  // namespace kalimbra
