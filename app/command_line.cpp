// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/command_line.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>

#include "app/command_line_answer.h"
#include "kalimbra_version.h"

namespace kalimbra {

namespace {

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

const QtOption* qtOptionNamed(QByteArrayView name) {
    for (const QtOption& option : kQtOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

constexpr auto kUsageLine = "Usage: kalimbra [options]";
constexpr auto kQtOptionsNote =
    "\nQt's own options (-platform, -display, -style, -reverse, ...) are accepted too;\n"
    "see kalimbra(1).\n";

void addQtOptions(QCommandLineParser& parser) {
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString usage(const QCommandLineParser& parser) {
    // Without an application object Qt cannot name the program: the first
    // line of its help text is replaced.
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), QString::fromLatin1(kUsageLine));
    return text + QString::fromLatin1(kQtOptionsNote);
}

CommandLineAnswer refuse(const QString& error, const QCommandLineParser& parser) {
    return {false, 1, QString(), QStringLiteral("kalimbra: ") + error + u'\n' + usage(parser)};
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), as are -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Computes a patient's ideal weight, in a window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    if (!parser.parse(arguments)) {
        return refuse(parser.errorText(), parser);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()),
            parser);
    }
    if (parser.isSet(help)) {
        return {false, 0, usage(parser), QString()};
    }
    if (parser.isSet(version)) {
        return {false, 0, QStringLiteral("kalimbra " KALIMBRA_VERSION "\n"), QString()};
    }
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

QByteArrayList argumentsOf(int argc, char* argv[]) {
    QByteArrayList words;
    for (int i = 0; i < argc; ++i) {
        words.append(QByteArray(argv[i]));
    }
    return words;
}

QtCommandLine::QtCommandLine(const QByteArrayList& arguments) {
    // Words are copied as they stand, so that no encoding is assumed; only
    // the options' names are rewritten.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& word = arguments[i];
        if (i == 0 || !word.startsWith('-') || word == "--") {
            m_words.append(word);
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
    for (QByteArray& word : m_words) {
        m_pointers.push_back(word.data());
    }
    m_pointers.push_back(nullptr);
    m_argc = static_cast<int>(m_words.size());
}

}  // namespace kalimbra
