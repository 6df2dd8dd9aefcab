// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// On Linux, Qt's translations as Debian installs them (qt6-translations-l10n).
#include <QLibraryInfo>
#include <QString>

#include "app/qt_translations.h"

namespace kalimbra {

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace kalimbra
