// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The command line, read before the application object exists, so that --help
// and --version need no display. Qt's own options are recognised and left on
// the command line for QApplication; anything else is refused. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

}  // namespace kalimbra
