// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The ten-line summary of a patient sheet that the Copy command puts on the
// clipboard: one label and field text per line, lines joined by CR LF.
#pragma once

#include <string>

#include "assessment/patient_sheet.h"

namespace kalimbra {

std::string BuildSheetSummary(const PatientSheet& sheet);

}  // namespace kalimbra
