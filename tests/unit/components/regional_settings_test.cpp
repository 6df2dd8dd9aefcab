// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "components/texts/date_field_rule.h"
#include "components/texts/regional_settings.h"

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
        {"Bulgarian literal text after the year: day/month/year with its dots",
         QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u',', QString(QChar(0xA0)),
         QStringLiteral("dd.MM.yyyy"), u'.'},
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

const QDate kSampleBirthDate(1977, 6, 17);
const QDate kExamDate(2024, 3, 5);

// What a date field shows for a date put into it at creation: the date in the
// short date format, through the date-field rule.
QString shownDate(QDate date, const RegionalSettings& settings) {
    return fitDateFieldText(date.toString(settings.shortDateFormat), settings.dateSeparator);
}

struct ShownDatesCase {
    const char* locale;
    const char* birthDate;
    const char* examDate;
};

TEST(RegionalSettings, DateFieldsShowTheSampleBirthDateAndTheExamDate) {
    const ShownDatesCase cases[] = {
        {"fr_FR", "17/06/77", "05/03/24"},
        {"de_DE", "17.06.77", "05.03.24"},
        {"en_US", "_6/17/77", "_3/_5/24"},
        {"fr_CH", "17.06.77", "05.03.24"},
        {"ja_JP", "77/06/17", "24/03/05"},
        // Formats with literal text, blanks or direction marks: day/month/year
        // with the separator they use.
        {"bg_BG", "17.06.77", "05.03.24"},
        {"hu_HU", "17.06.77", "05.03.24"},
        {"ko_KR", "17.06.77", "05.03.24"},
        {"ar_EG", "17/06/77", "05/03/24"},
    };
    for (const ShownDatesCase& c : cases) {
        const RegionalSettings settings = RegionalSettings::fromLocale(QLocale(c.locale));
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(shownDate(kSampleBirthDate, settings).toStdString(), c.birthDate);
        EXPECT_EQ(shownDate(kExamDate, settings).toStdString(), c.examDate);
    }
}

// The three two-digit sub-fields of a shown date, a '_' in front of a digit
// read as a zero; nothing when the text is not of that shape.
std::optional<std::array<int, 3>> subFieldsOf(const QString& shown, QChar separator) {
    if (shown.size() != kDateFieldLength || shown[2] != separator || shown[5] != separator) {
        return std::nullopt;
    }
    std::array<int, 3> values{};
    for (int field = 0; field < 3; ++field) {
        const QChar tens = shown[field * 3];
        const QChar units = shown[field * 3 + 1];
        const bool digits = (tens == kEmptyDatePosition || (tens >= u'0' && tens <= u'9')) &&
                            units >= u'0' && units <= u'9';
        if (!digits) {
            return std::nullopt;
        }
        values[field] =
            (tens == kEmptyDatePosition ? 0 : tens.digitValue()) * 10 + units.digitValue();
    }
    return values;
}

// Both dates show day, month and two-digit year, in one same order, between
// two same separators that are neither digits, blanks nor empty positions.
bool showsBothDates(const QString& birthDate, const QString& examDate, QChar separator) {
    if (separator.isDigit() || separator.isSpace() || separator == kEmptyDatePosition) {
        return false;
    }
    const auto birth = subFieldsOf(birthDate, separator);
    const auto exam = subFieldsOf(examDate, separator);
    if (!birth || !exam) {
        return false;
    }
    const std::array<int, 3> birthParts{17, 6, 77};
    const std::array<int, 3> examParts{5, 3, 24};
    for (int part = 0; part < 3; ++part) {
        const auto at = std::find(birth->begin(), birth->end(), birthParts[part]);
        if (at == birth->end() || (*exam)[at - birth->begin()] != examParts[part]) {
            return false;
        }
    }
    return true;
}

struct NamedLocale {
    QString name;
    QLocale locale;
};

// The locales whose dates are not of the date fields' shape, one line each.
QStringList localesWithWrongDates(const QList<NamedLocale>& locales) {
    QStringList wrong;
    for (const auto& [name, locale] : locales) {
        const RegionalSettings settings = RegionalSettings::fromLocale(locale);
        const QString birthDate = shownDate(kSampleBirthDate, settings);
        const QString examDate = shownDate(kExamDate, settings);
        if (!showsBothDates(birthDate, examDate, settings.dateSeparator)) {
            wrong << QStringLiteral("%1 (%2): %3 and %4")
                         .arg(name, locale.dateFormat(QLocale::ShortFormat), birthDate, examDate);
        }
    }
    return wrong;
}

#ifndef _WIN32
// The locales of the C library installed here, each named as LANG may name
// it, and read as Qt reads LANG for the system locale. On Linux only: on
// Windows the system locale is the user's regional settings, not LANG.
QList<NamedLocale> installedLocales() {
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    list.waitForFinished();
    QList<NamedLocale> locales;
    const QStringList names =
        QString::fromLatin1(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        locales.append({name, QLocale(name)});
    }
    return locales;
}

TEST(RegionalSettings, DateFieldsOfEveryInstalledLocaleShowDayMonthAndYear) {
    const QList<NamedLocale> locales = installedLocales();
    QSet<QString> names;
    for (const NamedLocale& locale : locales) {
        names.insert(locale.locale.name());
    }
    // locales-all installs them; without them this test would check little.
    for (const char* name :
         {"fr_FR", "de_DE", "en_US", "fr_CH", "ja_JP", "bg_BG", "hu_HU", "ko_KR", "ar_EG"}) {
        ASSERT_TRUE(names.contains(QString::fromLatin1(name))) << name << " is not installed";
    }
    const QStringList wrong = localesWithWrongDates(locales);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}
#endif

// Qt's own locale data, every script and territory of it, whatever the C
// library has installed.
TEST(RegionalSettings, DateFieldsOfEveryQtLocaleShowDayMonthAndYear) {
    QList<NamedLocale> locales;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        locales.append({locale.bcp47Name(), locale});
    }
    const QStringList wrong = localesWithWrongDates(locales);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kalimbra
