// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The regional settings the widget tests run under: French (comma, dd/MM/yy)
// and American (point, M/d/yy).
#pragma once

#include <QLocale>

#include "components/texts/regional_settings.h"

namespace kalimbra::testing {

inline RegionalSettings frenchSettings() {
    return RegionalSettings::fromLocale(QLocale(QLocale::French, QLocale::France));
}

inline RegionalSettings americanSettings() {
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace kalimbra::testing
