// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The fading line's timeline as pure functions: the state that the line's
// timer steps reach after a given time, and when the next step falls. Plain
// values only; no widget, no clock.
#pragma once

#include <cstdint>

namespace kalimbra {

struct FaderTiming {
    int firstDelay = 5;    // ms from the start to the first step
    int fadeDelay = 30;    // ms between the steps of a cross-fade
    int lineDelay = 1250;  // ms a fully shown line stays before the next fade
    int fadeStep = 4;      // percent added at each step
};

inline constexpr int kNoLine = -1;

struct FaderState {
    int currentLine = kNoLine;
    int previousLine = kNoLine;
    int progress = 100;       // percent of the cross-fade from previous to current
    std::int64_t passes = 0;  // completed passes through the lines

    friend bool operator==(const FaderState&, const FaderState&) = default;
};

// The state after `elapsedMs` since the start, for `lineCount` lines shown in
// order without end. Before the first step, and with no lines, nothing is shown.
FaderState faderStateAt(std::int64_t elapsedMs, int lineCount, const FaderTiming& timing = {});

// The time of the first step strictly after `elapsedMs`.
std::int64_t nextFaderStepAt(std::int64_t elapsedMs, const FaderTiming& timing = {});

}  // namespace kalimbra
