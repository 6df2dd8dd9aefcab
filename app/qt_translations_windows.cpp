// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// On Windows, the French translations of Qt carried as resources: the Qt
// the program is linked with is static and installed nowhere, and the folder
// it was built for is a path of the build machine.
#include <QString>

#include "app/qt_translations.h"

namespace kalimbra {

QString qtTranslationsFolder() {
    return QStringLiteral(":/qt-translations");
}

}  // namespace kalimbra
