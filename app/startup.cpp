// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/startup.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "components/design_builder.h"
#include "mainwindow/principal.h"
#include "mainwindow/principal_design.h"

namespace kalimbra {

void installQtTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

std::unique_ptr<TForm1> createMainWindow(const RegionalSettings& settings, QDate today) {
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(fontOf(kFieldFont));
    auto form1 = std::make_unique<TForm1>(settings, today);
    QGuiApplication::setFont(applicationFont);
    return form1;
}

}  // namespace kalimbra
