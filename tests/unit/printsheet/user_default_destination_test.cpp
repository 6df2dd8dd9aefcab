// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/user_default_destination.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kalimbra {
namespace {

// Checks how a user's default print queue is found, first by parsing lpoptions text alone, then by
// looking through a whole session. The parser cases are a table of file contents and the name
// expected from each. The session tests run in a fixture that clears the variables involved and
// points the home and server directories at temporary ones, so the machine's own settings can't
// leak in. Sources are then added one at a time and the lookup is repeated after each.
struct Case {
    const char* name;
    const char* contents;
    const char* destination;
};

TEST(LpoptionsDefault, IsTheFirstDefaultLineWithoutItsInstance) {
    const Case cases[] = {
        {"nothing", "", ""},
        {"a plain default", "Default cabinet\n", "cabinet"},
        {"an instance and options", "Default cabinet/a4 sides=two-sided-long-edge\n", "cabinet"},
        {"any case, any blanks", "  default\tcabinet  \n", "cabinet"},
        {"options of other queues first", "Dest autre media=a4\nDefault cabinet\n", "cabinet"},
        {"the first of two", "Default cabinet\nDefault autre\n", "cabinet"},
        {"a comment", "# Default autre\nDefault cabinet # chosen by lpoptions -d\n", "cabinet"},
        {"no name", "Default\n", ""},
        {"no final line break", "Default cabinet", "cabinet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Converted to std::string so that the comparison with the const char* is by content and a
        // failure prints readable text.
        EXPECT_EQ(lpoptionsDefault(QByteArray(c.contents)).toStdString(), c.destination);
    }
}

// The variables of one user's session, restored afterwards.
class UserDefaultDestination : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            // Whether the variable was set is kept apart from its value, because qgetenv gives an
            // empty array both for an unset variable and for an empty one.
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        ASSERT_TRUE(m_home.isValid() && m_serverRoot.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("CUPS_SERVERROOT", m_serverRoot.path().toUtf8());
    }
    void TearDown() override {
        for (const Saved& saved : m_saved) {
            // A variable that was unset before must be unset again: putting back an empty value
            // would leave it defined.
            saved.had ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
        }
    }

    void write(const QString& path, const char* contents) {
        // The .cups directory doesn't exist in a new temporary home, and QFile doesn't create
        // missing directories.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    void writeOwn(const char* contents) {
        write(m_home.filePath(QStringLiteral(".cups/lpoptions")), contents);
    }
    void writeSystems(const char* contents) {
        write(m_serverRoot.filePath(QStringLiteral("lpoptions")), contents);
    }

private:
    static constexpr const char* kNames[] = {"LPDEST", "PRINTER", "HOME", "CUPS_SERVERROOT"};
    struct Saved {
        const char* name;
        bool had;
        QByteArray value;
    };
    QList<Saved> m_saved;
    QTemporaryDir m_home;
    QTemporaryDir m_serverRoot;
};

TEST_F(UserDefaultDestination, NoneWhenTheUserHasChosenNone) {
    EXPECT_EQ(userDefaultDestination().toStdString(), "");
}

TEST_F(UserDefaultDestination, LpdestThenPrinterThenTheUsersFileThenTheSystems) {
    // Sources are added from the weakest to the strongest and none is removed, so each new answer
    // proves that the added source wins over those already there.
    writeSystems("Default systeme\n");
    EXPECT_EQ(userDefaultDestination().toStdString(), "systeme");
    writeOwn("Default personnel\n");
    EXPECT_EQ(userDefaultDestination().toStdString(), "personnel");
    qputenv("PRINTER", "variable");
    EXPECT_EQ(userDefaultDestination().toStdString(), "variable");
    qputenv("LPDEST", "destination");
    EXPECT_EQ(userDefaultDestination().toStdString(), "destination");
}

TEST_F(UserDefaultDestination, PrinterLpIsNoChoice) {
    qputenv("PRINTER", "lp");
    EXPECT_EQ(userDefaultDestination().toStdString(), "");
    // With PRINTER still set to lp, the user's file must be reached, so the value is passed over
    // rather than ending the search.
    writeOwn("Default personnel\n");
    EXPECT_EQ(userDefaultDestination().toStdString(), "personnel");
}

}  // namespace
}  // namespace kalimbra
