// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A mark that tells the program's installer and uninstaller that it is open,
// so that they ask for it to be closed before they replace or remove its
// files (running_program_mark_<platform>.cpp). On Windows two named mutexes,
// held until the process ends; on Linux, where the package manager replaces
// a running program's files safely, nothing.
#pragma once

namespace kalimbra {

void markProgramRunning();

}  // namespace kalimbra
