// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The command line, read before the application object exists, so that --help
// and --version need no display. Qt's own options are recognised and left on
// the command line for QApplication; anything else is refused. Its texts are
// French, as every text of the program. Qt Core only.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kalimbra {

// What a command line asks for: start the application, or end at once with
// `exitCode` after printing the two texts.
struct CommandLineAnswer {
    bool start = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// `arguments` as main() receives them, the program first.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// Reads and answers main()'s command line: the exit status when the program
// ends here, nothing when the application starts.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// An accepted command line as QApplication reads it: each of Qt's options in
// the one form Qt understands, a single dash and its value as the next word
// ("--platform=offscreen" becomes "-platform" "offscreen"); the program first.
// It owns the words, so it must outlive the application.
class QtCommandLine {
public:
    explicit QtCommandLine(const QByteArrayList& arguments);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }
    const QByteArrayList& arguments() const { return m_words; }

private:
    QByteArrayList m_words;
    std::vector<char*> m_pointers;
    int m_argc = 0;
};

QByteArrayList argumentsOf(int argc, char* argv[]);

}  // namespace kalimbra
