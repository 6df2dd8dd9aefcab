// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The summary of a patient sheet that the Copy command puts on the clipboard:
// a line a field, its label and its text, lines joined by CR LF.
#pragma once

#include <string>

#include "assessment/patient_sheet.h"

namespace kalimbra {

std::string BuildSheetSummary(const PatientSheet& sheet);

}  // namespace kalimbra
