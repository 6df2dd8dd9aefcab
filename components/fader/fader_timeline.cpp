// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fader/fader_timeline.h"

#include <algorithm>

namespace kalimbra {

namespace {

// The timeline of one line: its cross-fade shows `frames` steps, one every
// fade delay from the line's first step, then the line stays for the line
// delay. Delays under 1 ms and steps outside 1 to 100 percent are brought in.
struct LineCycle {
    explicit LineCycle(const FaderTiming& timing)
        : fadeStep(std::clamp(timing.fadeStep, 1, 100)),
          fadeDelay(std::max(timing.fadeDelay, 1)),
          frames((100 + fadeStep - 1) / fadeStep),
          fadeLength(std::int64_t{frames - 1} * fadeDelay),
          length(fadeLength + std::max(timing.lineDelay, 1)) {}

    int fadeStep;
    int fadeDelay;
    int frames;
    std::int64_t fadeLength;  // from the first step of a line to its last
    std::int64_t length;      // from the first step of a line to the next line's
};

}  // namespace

FaderState faderStateAt(std::int64_t elapsedMs, int lineCount, const FaderTiming& timing) {
    if (lineCount <= 0 || elapsedMs < timing.firstDelay) {
        return {};
    }
    const LineCycle cycle(timing);
    const std::int64_t since = elapsedMs - timing.firstDelay;
    const std::int64_t line = since / cycle.length;
    const std::int64_t intoLine = since % cycle.length;
    const std::int64_t frame = std::min<std::int64_t>(intoLine / cycle.fadeDelay, cycle.frames - 1);

    FaderState state;
    state.currentLine = static_cast<int>(line % lineCount);
    state.previousLine = line == 0 ? kNoLine : static_cast<int>((line - 1) % lineCount);
    state.progress = static_cast<int>(std::min<std::int64_t>((frame + 1) * cycle.fadeStep, 100));
    state.passes = line / lineCount;
    return state;
}

std::int64_t nextFaderStepAt(std::int64_t elapsedMs, const FaderTiming& timing) {
    if (elapsedMs < timing.firstDelay) {
        return timing.firstDelay;
    }
    const LineCycle cycle(timing);
    const std::int64_t since = elapsedMs - timing.firstDelay;
    const std::int64_t lineStart = timing.firstDelay + since / cycle.length * cycle.length;
    const std::int64_t intoLine = since % cycle.length;
    if (intoLine < cycle.fadeLength) {
        return lineStart + (intoLine / cycle.fadeDelay + 1) * cycle.fadeDelay;
    }
    return lineStart + cycle.length;
}

}  // namespace kalimbra
