// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Compute's figures on a thread whose x87 unit rounds to 53 bits, as a thread
// made by the Windows API starts: 30 ÷ 42.5 is 0.70588235294117647…, which
// double precision writes …177 at the fifteenth digit.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "assessment/compute.h"
#include "assessment/errors.h"
#include "assessment/number_text.h"

namespace kalimbra {
namespace {

constexpr std::uint16_t kPrecisionControl = 0x0300;
constexpr std::uint16_t kDoublePrecision = 0x0200;

std::uint16_t precisionControl() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word & kPrecisionControl;
}

void setPrecisionControl(std::uint16_t precision) {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    word = static_cast<std::uint16_t>((word & ~kPrecisionControl) | precision);
    __asm__ volatile("fldcw %0" : : "m"(word));
}

// What became of one Compute on a thread at double precision.
struct ThreadRun {
    bool roundedLikeDouble = false;  // the thread really was at 53 bits
    std::string ratio;
    bool failed = false;
    std::uint16_t precisionAfter = 0;
};

ThreadRun computeOnDoublePrecisionThread(const char* height, const char* weight) {
    ThreadRun run;
    std::thread([&] {
        setPrecisionControl(kDoublePrecision);
        volatile Extended thirty = 30;
        volatile Extended ideal = 42.5;
        run.roundedLikeDouble = thirty / ideal == static_cast<Extended>(30.0 / 42.5);
        PatientSheet sheet;
        sheet.SexText = kMaleSex;
        sheet.HeightText = height;
        sheet.WeightText = weight;
        try {
            Compute(sheet, U',');
        } catch (const Exception&) {
            run.failed = true;
        }
        run.ratio = sheet.RatioText;
        run.precisionAfter = precisionControl();
    }).join();
    return run;
}

TEST(ComputePrecision, FiguresAreExtendedOnAThreadAtDoublePrecision) {
    const ThreadRun run = computeOnDoublePrecisionThread("140", "30");
    ASSERT_TRUE(run.roundedLikeDouble);
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(run.ratio, "0,705882352941176");
    EXPECT_EQ(run.precisionAfter, kDoublePrecision);
}

TEST(ComputePrecision, AFailedComputeGivesTheThreadItsPrecisionBack) {
    const ThreadRun run = computeOnDoublePrecisionThread("1,5", "30");
    ASSERT_TRUE(run.roundedLikeDouble);
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.precisionAfter, kDoublePrecision);
}

}  // namespace
}  // namespace kalimbra
