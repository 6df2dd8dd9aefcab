// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kalimbra {

// Call it after the application object exists, which owns the translator and takes it in.
void installQtTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         qtTranslationsFolder())) {
        QCoreApplication::installTranslator(translator);
    } else {
        // Without a matching file nothing is installed, and Qt's texts stay in their source
        // language.
        delete translator;
    }
}

}  // namespace kalimbra
