// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Powers of ten as a 128-bit significand with an error bound, to decide most
// scalings without multi-word arithmetic: 10^power lies in
// [significand, significand + error] × 2^exponent. Internal to the assessment.
#pragma once

#include <cstdint>

namespace kalimbra {

__extension__ typedef unsigned __int128 UInt128;

struct WidePower {
    UInt128 significand;  // top bit set
    int exponent;
    std::uint64_t error;  // in units of the significand's lowest bit
};

// For |power| up to 16383.
WidePower ApproximatePowerOfTen(int power);

}  // namespace kalimbra
