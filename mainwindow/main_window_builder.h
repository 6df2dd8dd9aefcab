// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Builds the main window's controls from its design table: the shared kinds by
// the design builder, the chart and the hidden summary here.
#pragma once

#include "components/design/design_builder.h"

class QWidget;

namespace kalimbra {

class BarSeries;
struct RegionalSettings;

// Creates every control of the design as a child of `form`, named after its
// row, in stacking order, and sets the tab order.
BuiltDesign buildMainWindowDesign(QWidget* form, const RegionalSettings& settings,
                                  BarSeries* series);

}  // namespace kalimbra
