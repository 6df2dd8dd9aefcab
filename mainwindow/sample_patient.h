// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The sample patient that the main window shows at every start, as its design
// gives it: the texts of the patient's fields once the first Compute has run.
// The window shows exactly these (a test checks); the build exports them with
// the design, for the end-to-end tests.
#pragma once

#include <QDate>

#include "assessment/patient_field.h"
#include "assessment/patient_sheet.h"
#include "components/texts/regional_settings.h"

namespace kalimbra {

// The date a date field starts with: the sample's birth date, or `today` for
// the examination.
QDate startingDate(PatientField field, QDate today);

// Under `settings`, on the day `today`.
PatientSheet samplePatientSheet(const RegionalSettings& settings, QDate today);

}  // namespace kalimbra
