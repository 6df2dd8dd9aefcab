// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// How the answer to a command line that ends the program at once reaches the
// user, and where the help sends them for more
// (command_line_answer_<platform>.cpp). On Linux its texts go to the standard
// output and error, in UTF-8. On Windows a GUI program started from a console
// is given neither stream unless they were redirected: a text goes to its
// stream where the program was given one, else to the console it was started
// from, else, started from no console at all (a shortcut, the Run box), into
// a message box. A redirected file takes the text in UTF-16 with a byte order
// mark, which cmd's type, Notepad and PowerShell all recognise; a pipe takes
// it in the output code page of the console the program was started from, the
// one cmd's tools and PowerShell read a program's output in.
#pragma once

namespace kalimbra {

struct CommandLineAnswer;

void showCommandLineAnswer(const CommandLineAnswer& answer);

// The help's last paragraph, in UTF-8: Qt's options, and where the platform
// documents the program.
const char* helpEnding();

}  // namespace kalimbra
