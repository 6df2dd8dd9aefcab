// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Qt's own texts (the edit menu of a field, standard buttons) in the language
// of the regional settings, where Qt has translations for it: on Linux the
// installed ones, on Windows the French ones the program carries
// (qt_translations_<platform>.cpp). Qt Core only.
#pragma once

class QLocale;
class QString;

namespace kalimbra {

void installQtTranslations(const QLocale& locale);

// The folder of Qt's translation files.
QString qtTranslationsFolder();

}  // namespace kalimbra
