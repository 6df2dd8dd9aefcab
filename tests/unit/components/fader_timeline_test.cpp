// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fader/fader_timeline.h"

#include <gtest/gtest.h>

#include <string>

namespace kalimbra {
namespace {

// Checks a fader whose state is worked out from the elapsed milliseconds alone. faderStateAt gives
// the line shown, the one it covers, the progress and the finished passes; nextFaderStepAt gives
// the time of the next change. Tables fix chosen moments, and a timer stepped tick by tick then
// confirms both functions over several passes. The first step falls at 5 ms, which is why most
// times here are written as 5 plus a length.
constexpr int kLines = 9;
constexpr std::int64_t kLineLength = 1970;  // 24 fade steps of 30 ms, then 1250 ms
constexpr std::int64_t kPassLength = kLines * kLineLength;

struct StateCase {
    const char* name;
    std::int64_t elapsed;
    FaderState expected;  // current, previous, progress, passes
};

const StateCase kStateCases[] = {
    {"nothing at creation", 0, {kNoLine, kNoLine, 100, 0}},
    {"nothing just before the first step", 4, {kNoLine, kNoLine, 100, 0}},
    {"first line fades in from nothing", 5, {0, kNoLine, 4, 0}},
    {"first step holds for 30 ms", 34, {0, kNoLine, 4, 0}},
    {"second step", 35, {0, kNoLine, 8, 0}},
    {"twelfth step at 48 percent", 5 + 11 * 30, {0, kNoLine, 48, 0}},
    {"one step before full", 724, {0, kNoLine, 96, 0}},
    {"fully shown 720 ms after the fade began", 725, {0, kNoLine, 100, 0}},
    {"held until 1250 ms later", 1974, {0, kNoLine, 100, 0}},
    {"second line over the first", 1975, {1, 0, 4, 0}},
    {"second line half way", 1975 + 11 * 30, {1, 0, 48, 0}},
    {"ninth line fully shown", 5 + 8 * kLineLength + 720, {8, 7, 100, 0}},
    {"ninth line held to its end", 5 + kPassLength - 1, {8, 7, 100, 0}},
    {"first line again over the ninth, one pass done", 5 + kPassLength, {0, 8, 4, 1}},
    {"second pass goes on in order", 5 + kPassLength + kLineLength, {1, 0, 4, 1}},
    {"third pass begins", 5 + 2 * kPassLength, {0, 8, 4, 2}},
    {"a week later", 5 + 7LL * 24 * 3600 * 1000, {6, 5, 24, 34111}},
    {"a century later", 5 + 100LL * 365 * 24 * 3600 * 1000, {2, 1, 100, 177868020}},
};

TEST(FaderTimeline, StateFollowsFromTheElapsedTime) {
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        const FaderState state = faderStateAt(c.elapsed, kLines);
        EXPECT_EQ(state.currentLine, c.expected.currentLine);
        EXPECT_EQ(state.previousLine, c.expected.previousLine);
        EXPECT_EQ(state.progress, c.expected.progress);
        EXPECT_EQ(state.passes, c.expected.passes);
    }
}

struct NextStepCase {
    const char* name;
    std::int64_t elapsed;
    std::int64_t next;
};

// The answer is always later than the time asked about: at 5, itself a step, it is 35. Fade steps
// fall at 5 + 30 * n within the first line, so 36 leads to 65.
const NextStepCase kNextStepCases[] = {
    {"the first step 5 ms after creation", 0, 5},
    {"from just before the first step", 4, 5},
    {"30 ms after the first step", 5, 35},
    {"between two fade steps", 36, 65},
    {"the last fade step", 700, 725},
    {"1250 ms after the line is fully shown", 725, 1975},
    {"while the line is held", 1200, 1975},
    {"30 ms into the next fade", 1975, 2005},
    {"across the end of a pass", 5 + kPassLength - 1, 5 + kPassLength},
};

TEST(FaderTimeline, NextStepFallsWhereTheTimerWouldTick) {
    for (const NextStepCase& c : kNextStepCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextFaderStepAt(c.elapsed), c.next);
    }
}

// The line's timer, stepped tick by tick: the reference the pure functions must match.
struct SteppedTimer {
    std::int64_t due = 5;
    int period = 5;
    FaderState state;

    void tick(int lineCount) {
        if (state.progress == 100) {
            if (state.currentLine == kNoLine) {
                state.currentLine = 0;
            } else {
                // The old line must be saved before the number moves on. With a single line both
                // numbers are 0 and each new start counts as a pass.
                state.previousLine = state.currentLine;
                state.currentLine = (state.currentLine + 1) % lineCount;
                state.passes += state.currentLine == 0 ? 1 : 0;
            }
            // The same tick goes on to the increase below, so a new line is first seen at 4
            // percent, never at 0.
            state.progress = 0;
            period = 30;
        }
        state.progress = std::min(state.progress + 4, 100);
        if (state.progress == 100) {
            period = 1250;
        }
        due += period;
    }
};

TEST(FaderTimeline, LongRunMatchesTheSteppedTimerAtEveryStep) {
    for (int lineCount : {1, 2, kLines}) {
        SCOPED_TRACE(std::to_string(lineCount) + " lines");
        SteppedTimer timer;
        std::int64_t previousStep = 0;
        // A line takes 25 ticks, so 26 for each line and 7 more are enough to enter the fourth
        // pass with any of these counts.
        for (int i = 0; i < 3 * 26 * kLines + 7; ++i) {
            const std::int64_t step = timer.due;
            ASSERT_EQ(nextFaderStepAt(previousStep), step) << "step " << i;
            // One millisecond before the step the state must still be the one the last tick left.
            ASSERT_EQ(faderStateAt(step - 1, lineCount), timer.state) << "before step " << i;
            timer.tick(lineCount);
            ASSERT_EQ(faderStateAt(step, lineCount), timer.state) << "at step " << i;
            previousStep = step;
        }
        EXPECT_GE(timer.state.passes, 3);
    }
}

// With no lines there is no line number to wrap, so the state stays the initial one at any time.
TEST(FaderTimeline, NoLinesShowNothingAtAnyTime) {
    for (std::int64_t elapsed : {0LL, 5LL, 1975LL, 1000000LL}) {
        EXPECT_EQ(faderStateAt(elapsed, 0), FaderState{}) << elapsed;
    }
}

TEST(FaderTimeline, OtherTimingsKeepTheSameRules) {
    const FaderTiming slow{.firstDelay = 10, .fadeDelay = 50, .lineDelay = 500, .fadeStep = 30};
    // 30, 60, 90, 100: four steps 50 ms apart, the last 150 ms after the first
    EXPECT_EQ(faderStateAt(10, 3, slow), (FaderState{0, kNoLine, 30, 0}));
    // The fourth step falls at 10 + 3 * 50 = 160, so 159 still shows 90. There 90 + 30 is capped
    // at 100, and the line is held for 500 ms until 660.
    EXPECT_EQ(faderStateAt(159, 3, slow), (FaderState{0, kNoLine, 90, 0}));
    EXPECT_EQ(faderStateAt(160, 3, slow), (FaderState{0, kNoLine, 100, 0}));
    EXPECT_EQ(nextFaderStepAt(160, slow), 660);
    EXPECT_EQ(faderStateAt(660, 3, slow), (FaderState{1, 0, 30, 0}));
    // A step of 100 shows a line in full on its first tick, so the hold starts at once: 5 + 1250 =
    // 1255. The delays left out keep their defaults.
    const FaderTiming instant{.fadeStep = 100};
    EXPECT_EQ(faderStateAt(5, 2, instant), (FaderState{0, kNoLine, 100, 0}));
    EXPECT_EQ(nextFaderStepAt(5, instant), 1255);
    EXPECT_EQ(faderStateAt(1255, 2, instant), (FaderState{1, 0, 100, 0}));
}

}  // namespace
}  // namespace kalimbra
