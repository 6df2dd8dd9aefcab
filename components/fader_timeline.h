// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The fading line's timeline and blend as pure functions: the state that the
// line's timer steps reach after a given time, when the next step falls, and
// the per-pixel mix of two renderings. Plain values only; no widget, no clock.
#pragma once

#include <QImage>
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

// One channel of the mix: (current × p) div 100 + (previous × (100 − p)) div 100.
constexpr int blendChannel(int current, int previous, int progress) {
    return current * progress / 100 + previous * (100 - progress) / 100;
}

// The two renderings mixed per pixel and per red, green and blue channel; the
// result is opaque. Images of different sizes give the current one unmixed.
QImage blendFrames(const QImage& previous, const QImage& current, int progress);

}  // namespace kalimbra
