// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The main window: its design, its builder and its commands. It may use the
// components, the chart and the assessment.
//
// This header: the main window's design as one table of the shared design
// vocabulary, every control with its kind, box, font, colours, text and
// settings, in stacking order (the first row lies at the bottom). The design
// builder creates the controls from it; the design test walks the same rows.
#pragma once

#include <QDate>
#include <QKeyCombination>
#include <QSize>
#include <span>

#include "assessment/patient_field.h"
#include "components/design/design_row.h"

namespace kalimbra {

// The window's client size, the ellipse of its rounded corners, and its
// default field font.
inline constexpr QSize kMainWindowSize{633, 472};
inline constexpr int kMainWindowCornerEllipse = 118;
inline constexpr DesignFont kFieldFont{"MS Sans Serif", 11, false};

std::span<const DesignRow> mainWindowDesign();

// The sample patient's birth date, which the window shows from its creation.
inline const QDate kSampleBirthDate(1977, 6, 17);

// The chart's two bars, the current weight's then the ideal weight's.
struct BarLook {
    const char* label;
    QRgb colour;
};
inline constexpr BarLook kCurrentWeightBar{"ACTUEL", DesignColour::kMauve};
inline constexpr BarLook kIdealWeightBar{"IDEAL", DesignColour::kOrange};

// The control that shows each field of the patient sheet.
struct FieldControl {
    PatientField field;
    const char* control;
};
// In the fields' order.
std::span<const FieldControl, kPatientFieldCount> mainWindowFieldControls();
// Object names in tab order; the first, the chart, is not a tab stop.
std::span<const char* const> mainWindowTabOrder();

// The keys that run a command from anywhere in the window, by the name of the
// command's picture: each runs what a click on the picture runs.
struct CommandKeys {
    const char* picture;
    std::span<const QKeyCombination> keys;
};
std::span<const CommandKeys> mainWindowCommandKeys();

}  // namespace kalimbra
