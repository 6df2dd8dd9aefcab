// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A fuzz target's assertion: a broken property stops the run where the
// sanitizers and libFuzzer report it, in every build type.
#pragma once

#include <cstdlib>

namespace kalimbra::fuzzing {

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace kalimbra::fuzzing
