// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "kalimbra_version.h"

namespace kalimbra {
namespace {

// Checks how the program's command line is read, in two independent halves. The first passes
// option lists through read() to readCommandLine() and compares the answer: whether to start, the
// exit code, and the texts for standard output and standard error. The second builds a
// QtCommandLine from raw bytes and compares the argc and argv it offers with the form expected for
// Qt. The tests are tables of named cases or short loops, and they share no changing state, so
// their order does not matter. The expected texts are in French and compared byte for byte.
constexpr auto kUsageStart = "Utilisation : kalimbra [options]\n";
// The help's last paragraph: on Linux it sends the user to the manual page;
// Windows has none, and no X server for -display.
#ifdef Q_OS_WIN
constexpr auto kHelpEnding =
    "\nLes options de Qt (-platform, -style, -reverse...) sont acceptées aussi.\n";
#else
// The leading newline belongs to the compared ending, so the paragraph must begin on a new line.
// The two literals join into one string, and the line break after "acceptées" is expected output
// too.
constexpr auto kHelpEnding =
    "\nLes options de Qt (-platform, -display, -style, -reverse...) sont acceptées\n"
    "aussi ; voir kalimbra(1).\n";
#endif
// KALIMBRA_VERSION has to be a string literal, because it is joined to its neighbours at compile
// time.
constexpr auto kVersion =
    "kalimbra " KALIMBRA_VERSION
    "\n"
    "Copyright © 2026 les contributeurs de KALIMBRA\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";

// Puts a program path first, as argv does, so the listed options begin at index 1. The words are
// decoded as UTF-8, which is why the test with other bytes builds its QByteArrayList directly.
CommandLineAnswer read(std::initializer_list<const char*> options) {
    QStringList arguments{QStringLiteral("/usr/bin/kalimbra")};
    for (const char* option : options) {
        arguments.append(QString::fromUtf8(option));
    }
    return readCommandLine(arguments);
}

// The list member only refers to its words. Their storage lives as long as the table because the
// braces initialise the table directly; assigning a new braced list to the member later would
// leave it dangling.
struct Case {
    const char* name;
    std::initializer_list<const char*> options;
};

TEST(CommandLine, StartsWithNoOptionsAndWithQtsOwn) {
    // The last case shows that a value is consumed with its option: "--help" after "-qwindowtitle"
    // is a title, so the program starts and prints nothing.
    const Case cases[] = {
        {"nothing", {}},
        {"platform", {"-platform", "offscreen"}},
        {"platform with two dashes", {"--platform", "offscreen"}},
        {"display", {"-display", ":3"}},
        {"style and stylesheet", {"-style=Fusion", "-stylesheet", "a.qss"}},
        {"flags", {"-reverse", "-widgetcount"}},
        {"session restore", {"-session", "1234_5678"}},
        {"window geometry and title", {"-qwindowgeometry", "633x472+0+0", "-qwindowtitle", "x"}},
        {"a value that looks like an option", {"-qwindowtitle", "--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineAnswer answer = read(c.options);
        EXPECT_TRUE(answer.start);
        EXPECT_EQ(answer.standardOutput.toStdString(), "");
        EXPECT_EQ(answer.standardError.toStdString(), "");
    }
}

TEST(CommandLine, HelpGoesToStandardOutputAndEndsWithSuccess) {
    const Case cases[] = {
        {"long", {"--help"}},
        {"short", {"-h"}},
        {"after a Qt option", {"-platform", "offscreen", "--help"}},
        {"before the version", {"--help", "--version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineAnswer answer = read(c.options);
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, 0);
        const std::string out = answer.standardOutput.toStdString();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(out.rfind(kUsageStart, 0), 0u) << out;
        EXPECT_NE(out.find("-h, --help"), std::string::npos) << out;
        EXPECT_NE(out.find("-v, --version"), std::string::npos) << out;
        EXPECT_NE(out.find("-platform"), std::string::npos) << out;
        EXPECT_NE(out.find("Affiche cette aide et quitte."), std::string::npos) << out;
        EXPECT_EQ(answer.standardError.toStdString(), "");
    }
}

TEST(CommandLine, HelpEndsWithQtsOptionsAndWhereThePlatformDocumentsThem) {
    const std::string help = read({"--help"}).standardOutput.toStdString();
    const std::string ending = kHelpEnding;
    // Stops the test when the help is shorter than the ending; otherwise the unsigned subtraction
    // below would wrap and substr would throw.
    ASSERT_GE(help.size(), ending.size());
    EXPECT_EQ(help.substr(help.size() - ending.size()), ending);
}

TEST(CommandLine, VersionIsTheNameAndTheNumber) {
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        // The Qt option and its value come first, so the version must still be found after a
        // skipped pair.
        const CommandLineAnswer answer = read({"-display", ":1", option});
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.standardOutput.toStdString(), kVersion);
        EXPECT_EQ(answer.standardError.toStdString(), "");
    }
}

TEST(CommandLine, RefusesAnythingElseWithTheUsageOnStandardError) {
    struct Refusal {
        const char* name;
        std::initializer_list<const char*> options;
        const char* error;
    };
    // The quoted part differs by case: an unknown "--y=1" is quoted whole, while "--version=2" is
    // a known flag and is named without its value. "--bogus" wins over a later "--help", and after
    // "--" even "--help" is a plain argument.
    const Refusal cases[] = {
        {"unknown long option", {"--bogus"}, "Option inconnue « --bogus »."},
        {"unknown short option", {"-x"}, "Option inconnue « -x »."},
        {"short options run together", {"-hv"}, "Option inconnue « -hv »."},
        {"two unknown options", {"-x", "--y=1"}, "Options inconnues : « -x », « --y=1 »."},
        {"error before help", {"--bogus", "--help"}, "Option inconnue « --bogus »."},
        {"Qt option without its value", {"-platform"}, "Valeur manquante après « -platform »."},
        {"value given to a flag", {"--version=2"}, "Valeur inattendue après « --version »."},
        {"value given to a Qt flag", {"-reverse=1"}, "Valeur inattendue après « -reverse »."},
        {"an argument", {"patient.txt"}, "Argument inattendu « patient.txt »."},
        {"a lone dash", {"-"}, "Argument inattendu « - »."},
        {"help after the end of options", {"--", "--help"}, "Argument inattendu « --help »."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineAnswer answer = read(c.options);
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, 1);
        EXPECT_EQ(answer.standardOutput.toStdString(), "");
        // The expected help is taken from a real "--help" run, so a change of its wording needs no
        // edit here. For "-x" the text is "kalimbra: Option inconnue « -x »." and a newline, then
        // the whole help.
        EXPECT_EQ(answer.standardError.toStdString(),
                  std::string("kalimbra: ") + c.error + "\n" +
                      read({"--help"}).standardOutput.toStdString());
    }
}

TEST(CommandLine, QtReceivesEachOfItsOptionsInTheFormItReads) {
    // Byte arrays rather than QString, so that bytes that are not UTF-8 can be compared unchanged.
    struct Rewrite {
        const char* name;
        QByteArrayList arguments;
        QByteArrayList forQt;
    };
    // Only the first equals sign separates: "-qwindowtitle=a=b" gives "-qwindowtitle" and "a=b". A
    // word already taken as a value, such as "-platform=x" after "-qwindowtitle", is not split.
    const Rewrite cases[] = {
        {"nothing", {}, {}},
        {"value after an equals sign", {"-platform=offscreen"}, {"-platform", "offscreen"}},
        {"two dashes and an equals sign", {"--display=:1"}, {"-display", ":1"}},
        {"two dashes and two words", {"--platform", "xcb"}, {"-platform", "xcb"}},
        {"already Qt's form", {"-style", "Fusion"}, {"-style", "Fusion"}},
        {"a value holding an equals sign", {"-qwindowtitle=a=b"}, {"-qwindowtitle", "a=b"}},
        {"an empty value", {"-qwindowtitle="}, {"-qwindowtitle", ""}},
        {"a value that looks like an option",
         {"-qwindowtitle", "-platform=x"},
         {"-qwindowtitle", "-platform=x"}},
        {"a flag with two dashes", {"--reverse"}, {"-reverse"}},
        {"bytes that are not UTF-8", {"-qwindowtitle=\xe9t\xe9"}, {"-qwindowtitle", "\xe9t\xe9"}},
        {"the end of options", {"--"}, {"--"}},
    };
    for (const Rewrite& c : cases) {
        SCOPED_TRACE(c.name);
        QtCommandLine commandLine(QByteArrayList{"/usr/bin/kalimbra"} + c.arguments);
        const QByteArrayList expected = QByteArrayList{"/usr/bin/kalimbra"} + c.forQt;
        EXPECT_EQ(commandLine.arguments(), expected);
        // Must stop the test on a mismatch, since the loop below uses argc() to index the expected
        // list.
        ASSERT_EQ(commandLine.argc(), expected.size());
        for (int i = 0; i < commandLine.argc(); ++i) {
            EXPECT_EQ(QByteArray(commandLine.argv()[i]), expected[i]);
        }
        // As with main's own argv, a null pointer follows the last argument.
        EXPECT_EQ(commandLine.argv()[commandLine.argc()], nullptr);
    }
}

}  // namespace
}  // namespace kalimbra
