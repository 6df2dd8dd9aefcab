// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

namespace kalimbra {
namespace {

// Installs Qt's translations for a locale, then looks up two menu texts by their context and
// English source text. The English row expects those source texts back unchanged, and Swiss French
// the same words as French of France.
struct Case {
    const char* name;
    QLocale locale;
    const char* copy;
    const char* selectAll;
};

// Two entries of a field's edit menu, as Qt shows them.
TEST(QtTranslations, QtsOwnTextsFollowTheRegionalSettings) {
    const Case cases[] = {
        {"French", QLocale(QLocale::French, QLocale::France), "Cop&ier", "Tout sélectionner"},
        {"French of Switzerland", QLocale(QLocale::French, QLocale::Switzerland), "Cop&ier",
         "Tout sélectionner"},
        {"English: Qt's own", QLocale(QLocale::English, QLocale::UnitedStates), "&Copy",
         "Select All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int argc = 1;
        char program[] = "app_unit_tests";
        char* argv[] = {program, nullptr};
        // The application keeps a reference to argc, so argc and argv are declared first and
        // outlive it. It is destroyed at the end of the round, before the next locale gets its
        // own.
        const QCoreApplication application(argc, argv);
        installQtTranslations(c.locale);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), c.copy);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All").toStdString(),
                  c.selectAll);
    }
}

}  // namespace
}  // namespace kalimbra
