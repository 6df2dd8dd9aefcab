// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Compute on a thread made by the Windows API, as Qt makes its threads, which
// starts its x87 unit at 53 bits: 30 ÷ 42.5 is 0.70588235294117647…, which
// double precision writes …177 at the fifteenth digit.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assessment/compute.h"

namespace kalimbra {
namespace {

struct ThreadRun {
    std::uint16_t startingPrecision = 0;
    std::string ratio;
};

DWORD WINAPI computeSample(LPVOID argument) {
    auto& run = *static_cast<ThreadRun*>(argument);
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    run.startingPrecision = word & 0x0300;
    PatientSheet sheet;
    sheet.SexText = kMaleSex;
    sheet.HeightText = "140";
    sheet.WeightText = "30";
    Compute(sheet, U',');
    run.ratio = sheet.RatioText;
    return 0;
}

TEST(ComputeOnAWindowsThread, FiguresAreExtended) {
    ThreadRun run;
    const HANDLE thread = CreateThread(nullptr, 0, computeSample, &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    ASSERT_EQ(run.startingPrecision, 0x0200) << "the thread did not start at 53 bits";
    EXPECT_EQ(run.ratio, "0,705882352941176");
}

}  // namespace
}  // namespace kalimbra
