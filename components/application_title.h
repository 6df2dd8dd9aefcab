// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The application title: what the desktop shows for the main window (taskbar,
// window list) and the caption of the general error box. Qt appends no display
// name to it or to any other window's title, since none is set.
#pragma once

#include <QString>

#include "kalimbra_version.h"

namespace kalimbra {

inline QString applicationTitle() {
    return QStringLiteral("KALIMBRA ( Version " KALIMBRA_VERSION " )");
}

}  // namespace kalimbra
