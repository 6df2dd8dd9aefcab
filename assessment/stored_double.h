// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Storing an extended value in a double, as the run's figures are stored:
// rounded to nearest, and an EOverflow where the double range ends.
#pragma once

#include "assessment/number_text.h"

namespace kalimbra {

double StoreAsDouble(Extended value);

}  // namespace kalimbra
