// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The texts the main window shows for one patient, each the whole text of
// one field. Compute reads and writes them; the summary and the printed sheet
// copy them.
#pragma once

#include <string>

namespace kalimbra {

struct PatientSheet {
    std::string NameText, FirstNameText, BirthDateText, ExamDateText, SexText, HeightText,
        WeightText, IdealWeightText, DifferenceText, RatioText;
};

}  // namespace kalimbra
