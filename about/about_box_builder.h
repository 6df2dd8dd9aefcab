// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Builds the about box's controls from its design table.
#pragma once

#include <cstdint>

#include "components/fader/text_fader.h"

class QWidget;

namespace kalimbra {

// Creates every control of the design as a child of `box`, named after its
// row, in stacking order; the fading line's cycle started at `cycleStart`, by
// `clock`.
void buildAboutBoxDesign(QWidget* box, const TextFader::Clock& clock, std::int64_t cycleStart);

}  // namespace kalimbra
