// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <QDate>

#include "components/regional_settings.h"

namespace kalimbra {
namespace {

struct SettingsCase {
    const char* why;
    QLocale locale;
    QChar decimalSeparator;
    QString thousandsSeparator;
    QString shortDateFormat;
    QChar dateSeparator;
};

TEST(RegionalSettings, FollowTheLocale) {
    const SettingsCase cases[] = {
        {"French", QLocale(QLocale::French, QLocale::France), u',', QString(QChar(0x202F)),
         QStringLiteral("dd/MM/yyyy"), u'/'},
        {"American", QLocale(QLocale::English, QLocale::UnitedStates), u'.', QStringLiteral(","),
         QStringLiteral("M/d/yy"), u'/'},
        {"German", QLocale(QLocale::German, QLocale::Germany), u',', QStringLiteral("."),
         QStringLiteral("dd.MM.yy"), u'.'},
        {"the C locale falls back to day/month/year", QLocale::c(), u'.', QStringLiteral(","),
         QStringLiteral("dd/MM/yyyy"), u'/'},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.why);
        const RegionalSettings settings = RegionalSettings::fromLocale(c.locale);
        EXPECT_EQ(settings.decimalSeparator, c.decimalSeparator);
        EXPECT_EQ(settings.thousandsSeparator, c.thousandsSeparator);
        EXPECT_EQ(settings.shortDateFormat, c.shortDateFormat);
        EXPECT_EQ(settings.dateSeparator, c.dateSeparator);
        EXPECT_EQ(settings.decimalSeparatorCode(), c.decimalSeparator.unicode());
    }
}

TEST(RegionalSettings, FrenchDateOfTheExamination) {
    const RegionalSettings french =
        RegionalSettings::fromLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(QDate(2024, 3, 5).toString(french.shortDateFormat), QStringLiteral("05/03/2024"));
}

}  // namespace
}  // namespace kalimbra
