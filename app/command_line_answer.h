// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// How the answer to a command line that ends the program at once reaches the
// user (command_line_answer_<platform>.cpp). On Linux its texts go to the
// standard output and error. On Windows a GUI program started from a console
// is given neither stream unless they were redirected: a text goes to its
// stream where the program was given one (a file, a pipe), else to the
// console it was started from, else, started from no console at all (a
// shortcut, the Run box), into a message box.
#pragma once

namespace kalimbra {

struct CommandLineAnswer;

void showCommandLineAnswer(const CommandLineAnswer& answer);

}  // namespace kalimbra
