// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The about box's design as one table of the shared design vocabulary: every control with its kind,
// box, font, colours, text and settings, in stacking order (the first row lies at the bottom), and
// the fading line's qualifications. The builder creates the controls from it; the design test walks
// the same rows.
#pragma once

#include <QPoint>
#include <QSize>
#include <span>

#include "components/design/design_row.h"
#include "components/fader/fader_timeline.h"

namespace kalimbra {

inline constexpr QSize kAboutBoxSize{402, 236};
inline constexpr int kAboutCornerEllipse = 85;
// The shape's top-left corner; its bottom-right is the client size.
inline constexpr QPoint kAboutShapeOrigin{3, 2};
inline constexpr FaderTiming kAboutFaderTiming{
    .firstDelay = 5, .fadeDelay = 30, .lineDelay = 1250, .fadeStep = 4};

std::span<const DesignRow> aboutBoxDesign();
// The fading line's lines, in the order they are shown.
std::span<const char* const> aboutQualifications();

}  // namespace kalimbra
