// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Exact decimal scaling in the extended format: value × 10^exponent rounded
// once, to nearest with ties to even, as one extended multiplication or
// division by the exact power of ten rounds it. Overflow gives infinity and
// underflow a subnormal or zero, with the value's sign. Internal to the
// assessment: both number texts rest on it.
#pragma once

#include <array>
#include <cstdint>

#include "assessment/number_text.h"

namespace kalimbra {

namespace detail {

// 10^27 = 2^27 × 5^27 and 5^27 < 2^64: the powers up to it are exact extended values.
inline constexpr int kLargestExactPower = 27;

inline constexpr std::array<Extended, kLargestExactPower + 1> kExactPowersOfTen = [] {
    std::array<Extended, kLargestExactPower + 1> powers{};
    Extended power = 1;
    for (Extended& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

Extended ScaleByLargePowerOfTen(Extended value, std::int64_t exponent);

}  // namespace detail

// Exact powers take one hardware operation, kept inline for the number texts.
inline Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    if (exponent >= 0 && exponent <= detail::kLargestExactPower) {
        return value * detail::kExactPowersOfTen[exponent];
    }
    if (exponent < 0 && exponent >= -detail::kLargestExactPower) {
        return value / detail::kExactPowersOfTen[-exponent];
    }
    return detail::ScaleByLargePowerOfTen(value, exponent);
}

// The same with multi-word arithmetic all the way, the slow path that decides
// what a 128-bit approximation of the power leaves open; |exponent| <= 9950.
Extended ScaleByPowerOfTenExactly(Extended value, int exponent);

}  // namespace kalimbra
