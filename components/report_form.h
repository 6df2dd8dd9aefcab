// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// What the Print command needs of the report form: printing the sheet of the
// patient's texts.
#pragma once

#include <QString>
#include <functional>

#include "assessment/patient_sheet.h"

namespace kalimbra {

// Receives, on the interface thread, the French message of a print that
// failed.
using PrintFailureHandler = std::function<void(const QString& message)>;

class ReportForm {
public:
    virtual ~ReportForm() = default;

    // Puts the texts of `sheet` into the value boxes, in place of the last
    // ones, then starts printing the sheet and returns at once; the window goes
    // on while the job is handed to the print queue. A print that fails calls
    // `onFailure`; nothing is said of one that succeeds. While a print is under
    // way another prints nothing, and calls `onFailure` at once to say so.
    virtual void print(const PatientSheet& sheet, PrintFailureHandler onFailure) = 0;
};

}  // namespace kalimbra
