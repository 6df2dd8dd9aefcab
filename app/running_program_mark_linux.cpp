// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "app/running_program_mark.h"

namespace kalimbra {

void markProgramRunning() {}

}  // namespace kalimbra
