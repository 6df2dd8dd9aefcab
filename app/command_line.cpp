// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/command_line.h"

#include <QByteArray>

#include "app/command_line_answer.h"
#include "kalimbra_version.h"

namespace kalimbra {

namespace {

// The name is stored without dashes. takesValue decides whether the next word belongs to the
// option, so a wrong flag would make the reader misjudge the word after it.
struct QtOption {
    const char* name;
    bool takesValue;
};

// The options that QGuiApplication, QApplication and the X11 platform plugin
// take from the command line themselves.
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"geometry", true},
    {"qwindowgeometry", true}, {"title", true},
    {"qwindowtitle", true},    {"icon", true},
    {"qwindowicon", true},     {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"testability", false},
    {"sync", false},           {"nograb", false},
    {"dograb", false},
};

// Compares the whole name, case included, with no abbreviations. The result points into the static
// table, so it outlives the name passed in.
const QtOption* qtOptionNamed(QByteArrayView name) {
    for (const QtOption& option : kQtOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// The texts of the command line, in French as every text of the program. The
// help ends with the platform's own paragraph (helpEnding()).
constexpr auto kHelpStart =
    "Utilisation : kalimbra [options]\n"
    "Calcule le poids idéal d'un patient, dans une fenêtre.\n"
    "\n"
    "Options :\n"
    "  -h, --help     Affiche cette aide et quitte.\n"
    "  -v, --version  Affiche la version et quitte.\n"
    "\n";
// The pieces join into one literal at compile time, so KALIMBRA_VERSION must expand to a string
// literal.
constexpr auto kVersion =
    "kalimbra " KALIMBRA_VERSION
    "\n"
    "Copyright © 2026 les contributeurs de KALIMBRA\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";

QString quoted(const QString& word) {
    return QStringLiteral("« ") + word + QStringLiteral(" »");
}

// What a command line holds, read the way Qt reads its own options: one or
// two dashes, a value after an equals sign or as the next word, "--" ending
// the options. Of the errors, those about a value come first.
struct Reading {
    bool help = false;
    bool version = false;
    QString valueError;
    QStringList unknownOptions;
    QStringList arguments;
};

// Reads the option at words[i] and leaves i on the last word it used, so the caller's own
// increment moves on to the next unread word. For "-platform offscreen" at 1 and 2, i becomes 2
// here and the loop goes on at 3.
void readOption(const QStringList& words, qsizetype& i, Reading& reading) {
    const QString& word = words[i];
    const QString body = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = body.indexOf(u'=');
    const QString name = equals < 0 ? body : body.left(equals);
    const QtOption* qtOption = qtOptionNamed(name.toLatin1());
    const bool help = name == u"h" || name == u"help";
    const bool version = name == u"v" || name == u"version";
    if (!help && !version && qtOption == nullptr) {
        reading.unknownOptions.append(quoted(word));
        return;
    }
    if (qtOption != nullptr && qtOption->takesValue) {
        // The increment must stand before the isEmpty() test, so that the value is skipped even
        // when an earlier error is already held. The next word is taken whatever it looks like: in
        // "-style --help", "--help" is the style's value. With no word left, i equals the size and
        // the caller's loop ends.
        if (equals < 0 && ++i == words.size() && reading.valueError.isEmpty()) {
            reading.valueError = QStringLiteral("Valeur manquante après %1.").arg(quoted(word));
        }
        return;
    }
    // Help, version and Qt's plain switches take no value: "--help=x" is refused, and the message
    // quotes "--help" without the value. Only the first value error is kept.
    if (equals >= 0) {
        if (reading.valueError.isEmpty()) {
            reading.valueError = QStringLiteral("Valeur inattendue après %1.")
                                     .arg(quoted(word.left(word.indexOf(u'='))));
        }
        return;
    }
    reading.help = reading.help || help;
    reading.version = reading.version || version;
}

// Starts at 1 because word 0 is the program. The word "--" is dropped and everything after it
// counts as an argument, as do an empty word and a lone dash.
Reading readWords(const QStringList& words) {
    Reading reading;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!optionsEnded && word == u"--") {
            optionsEnded = true;
        } else if (optionsEnded || word.size() < 2 || !word.startsWith(u'-')) {
            reading.arguments.append(word);
        } else {
            readOption(words, i, reading);
        }
    }
    return reading;
}

// Reports one class of error, in the order value, unknown options, arguments. Unknown options are
// all listed, but only the first argument is named. An empty string means the line is accepted.
QString errorOf(const Reading& reading) {
    if (!reading.valueError.isEmpty()) {
        return reading.valueError;
    }
    if (reading.unknownOptions.size() == 1) {
        return QStringLiteral("Option inconnue %1.").arg(reading.unknownOptions.first());
    }
    if (reading.unknownOptions.size() > 1) {
        return QStringLiteral("Options inconnues : %1.")
            .arg(reading.unknownOptions.join(QStringLiteral(", ")));
    }
    if (!reading.arguments.isEmpty()) {
        return QStringLiteral("Argument inattendu %1.").arg(quoted(reading.arguments.first()));
    }
    return QString();
}

QString help() {
    return QString::fromUtf8(kHelpStart) + QString::fromUtf8(helpEnding());
}

}  // namespace

// Errors win over help, and help over version: "--help foo" ends with status 1 and puts the error
// and the help on standard error, while "--version --help" prints the help with status 0.
CommandLineAnswer readCommandLine(const QStringList& arguments) {
    const Reading reading = readWords(arguments);
    if (const QString error = errorOf(reading); !error.isEmpty()) {
        return {false, 1, QString(), QStringLiteral("kalimbra: ") + error + u'\n' + help()};
    }
    if (reading.help) {
        return {false, 0, help(), QString()};
    }
    if (reading.version) {
        return {false, 0, QString::fromUtf8(kVersion), QString()};
    }
    // The defaults of CommandLineAnswer mean that the application starts.
    return {};
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (const QByteArray& word : argumentsOf(argc, argv)) {
        arguments.append(QString::fromLocal8Bit(word));
    }
    const CommandLineAnswer answer = readCommandLine(arguments);
    if (answer.start) {
        return std::nullopt;
    }
    showCommandLineAnswer(answer);
    return answer.exitCode;
}

// Each word is copied, so the list does not depend on argv afterwards.
QByteArrayList argumentsOf(int argc, char* argv[]) {
    QByteArrayList words;
    for (int i = 0; i < argc; ++i) {
        words.append(QByteArray(argv[i]));
    }
    return words;
}

// Expects a line that readCommandLine() accepted, and reports no errors itself. It splits at the
// first equals sign only, so "--style=a=b" becomes "-style" and "a=b".
QtCommandLine::QtCommandLine(const QByteArrayList& arguments) {
    // Words are copied as they stand, so that no encoding is assumed; only
    // the options' names are rewritten.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& word = arguments[i];
        if (i == 0 || !word.startsWith('-') || word == "--") {
            m_words.append(word);
            // Nothing after "--" is an option, so the rest is copied unchanged and the loop ends.
            if (word == "--") {
                m_words.append(arguments.mid(i + 1));
                break;
            }
            continue;
        }
        const QByteArray body = word.mid(word.startsWith("--") ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QByteArray name = equals < 0 ? body : body.left(equals);
        const QtOption* option = qtOptionNamed(name);
        if (option == nullptr) {
            m_words.append(word);
            continue;
        }
        m_words.append('-' + name);
        if (option->takesValue) {
            if (equals >= 0) {
                m_words.append(body.mid(equals + 1));
            } else if (++i < arguments.size()) {
                m_words.append(arguments[i]);
            }
        }
    }
    // Runs once m_words is complete. data() detaches a word from any copy it shares, so
    // QApplication gets writable buffers that belong to this object.
    for (QByteArray& word : m_words) {
        m_pointers.push_back(word.data());
    }
    // argv ends with a null pointer by convention; m_argc leaves it out of the count.
    m_pointers.push_back(nullptr);
    m_argc = static_cast<int>(m_words.size());
}

}  // namespace kalimbra
