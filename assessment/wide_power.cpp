// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/wide_power.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace kalimbra {

namespace {

constexpr int kSquarings = 14;  // 2^14 > 16383

constexpr UInt128 kTopBit = UInt128{1} << 127;

constexpr std::uint64_t highHalf(UInt128 value) {
    return static_cast<std::uint64_t>(value >> 64);
}
constexpr std::uint64_t lowHalf(UInt128 value) {
    return static_cast<std::uint64_t>(value);
}

constexpr std::uint64_t saturatingError(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kCap = std::uint64_t{1} << 60;
    return a > kCap || b > kCap ? kCap : 2 * (a + b) + 2;
}

// The product truncated to 128 bits. Bounds: with both factors at most their
// error above, the dropped part and the carried errors stay below
// 2 × (error a + error b) + 2 units of the result.
constexpr WidePower multiply(const WidePower& a, const WidePower& b) {
    const UInt128 lowLow = UInt128{lowHalf(a.significand)} * lowHalf(b.significand);
    const UInt128 lowHigh = UInt128{lowHalf(a.significand)} * highHalf(b.significand);
    const UInt128 highLow = UInt128{highHalf(a.significand)} * lowHalf(b.significand);
    const UInt128 highHigh = UInt128{highHalf(a.significand)} * highHalf(b.significand);
    const UInt128 middle = UInt128{highHalf(lowLow)} + lowHalf(lowHigh) + lowHalf(highLow);
    const UInt128 high = highHigh + highHalf(lowHigh) + highHalf(highLow) + highHalf(middle);
    const std::uint64_t low = lowHalf(middle);  // bits 64 to 127 of the product
    WidePower product{high, a.exponent + b.exponent + 128, saturatingError(a.error, b.error)};
    if ((high & kTopBit) == 0) {
        product.significand = (high << 1) | (low >> 63);
        product.exponent -= 1;
    }
    return product;
}

constexpr WidePower kOne{kTopBit, -127, 0};
constexpr WidePower kFive{UInt128{5} << 125, -125, 0};
// floor(2^130 / 5): one fifth from below, within one unit
constexpr WidePower kFifth{(~UInt128{0} / 5) << 2, -130, 1};

using PowerTable = std::array<WidePower, kSquarings>;

// base^(2^i) for each i
constexpr PowerTable squarings(WidePower base) {
    PowerTable table{};
    for (WidePower& entry : table) {
        entry = base;
        base = multiply(base, base);
    }
    return table;
}

constexpr PowerTable kFives = squarings(kFive);
constexpr PowerTable kFifths = squarings(kFifth);

}  // namespace

WidePower ApproximatePowerOfTen(int power) {
    const PowerTable& table = power >= 0 ? kFives : kFifths;
    const auto magnitude = static_cast<unsigned>(std::abs(power));
    WidePower result = kOne;
    for (int i = 0; i < kSquarings; ++i) {
        if ((magnitude >> i) & 1) {
            result = multiply(result, table[i]);
        }
    }
    // 10^power = 5^power × 2^power
    result.exponent += power;
    return result;
}

}  // namespace kalimbra
