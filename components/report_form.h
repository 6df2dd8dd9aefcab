// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What the Print command needs of the report form: setting the text of a
// value box, and printing the sheet.
#pragma once

#include <QString>
#include <functional>

#include "assessment/patient_field.h"

namespace kalimbra {

// Receives, on the interface thread, the French message of a print that
// failed.
using PrintFailureHandler = std::function<void(const QString& message)>;

class ReportForm {
public:
    virtual ~ReportForm() = default;

    // Replaces the text of the value box that shows `field`.
    virtual void setValueText(PatientField field, const QString& text) = 0;

    // Starts printing the sheet as the value boxes hold it now and returns at
    // once; the window goes on while the job is handed to the print queue.
    // A print that fails calls `onFailure`; nothing is said of one that
    // succeeds.
    virtual void print(PrintFailureHandler onFailure) = 0;
};

}  // namespace kalimbra
