// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "assessment/big_unsigned.h"
#include "assessment/wide_power.h"

namespace kalimbra {

namespace {

constexpr int kSignificandBits = std::numeric_limits<Extended>::digits;
constexpr int kHighestExponent = std::numeric_limits<Extended>::max_exponent - 1;
constexpr int kLowestBitExponent =
    std::numeric_limits<Extended>::min_exponent - 1 - (kSignificandBits - 1);

// Any non-zero finite value scaled further than this overflows or vanishes:
// the extended range spans fewer than 9900 decades, subnormals included.
constexpr std::int64_t kDecisivePower = 9950;

// A finite positive value as significand × 2^exponent.
struct BinaryValue {
    std::uint64_t significand;
    int exponent;
};

BinaryValue split(Extended magnitude) {
    int exponent = 0;
    const Extended fraction = std::frexp(magnitude, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits)),
            exponent - kSignificandBits};
}

// Rounds (value + a sticky part below its lowest bit) × 2^exponent to the
// extended format. With `sticky`, value must have more bits than the format.
Extended roundToExtended(const BigUnsigned& value, int exponent, bool sticky) {
    const int length = value.bitLength();
    const int top = exponent + length - 1;
    if (top > kHighestExponent) {
        return std::numeric_limits<Extended>::infinity();
    }
    int lowest = std::max(top - (kSignificandBits - 1), kLowestBitExponent);
    const int dropped = lowest - exponent;
    if (dropped <= 0) {
        return std::ldexp(static_cast<Extended>(value.bits(0, length)), exponent);
    }
    std::uint64_t kept = dropped < length ? value.bits(dropped, length - dropped) : 0;
    const bool half = value.testBit(dropped - 1);
    const bool aboveHalf = sticky || value.anyBitBelow(dropped - 1);
    if (half && (aboveHalf || (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {  // carried out of the 64 bits
            kept = std::uint64_t{1} << (kSignificandBits - 1);
            ++lowest;
            if (lowest + kSignificandBits - 1 > kHighestExponent) {
                return std::numeric_limits<Extended>::infinity();
            }
        }
    }
    return std::ldexp(static_cast<Extended>(kept), lowest);
}

// significand × 2^exponent × 10^power, power > 0
Extended scaleUp(BinaryValue value, int power) {
    BigUnsigned product(value.significand);
    product.multiplyByPowerOfFive(power);
    return roundToExtended(product, value.exponent + power, false);
}

// significand × 2^exponent ÷ 10^power, power > 0: the significand is shifted
// left far enough for the quotient to carry more bits than the format, and
// the dropped remainder becomes the sticky part of the rounding.
Extended scaleDown(BinaryValue value, int power) {
    constexpr int kSpareBits = 3;
    // 2322/1000 > log2(5): the shift exceeds the bits of 5^power.
    const int shift = (power * 2322 + 999) / 1000 + kSpareBits;
    BigUnsigned quotient(value.significand);
    quotient.shiftLeft(shift);
    const bool sticky = quotient.divideByPowerOfFive(power);
    return roundToExtended(quotient, value.exponent - power - shift, sticky);
}

// Little-endian 64-bit words of a 192-bit number.
using Words192 = std::array<std::uint64_t, 3>;

Words192 multiplyWide(std::uint64_t factor, UInt128 wide) {
    const UInt128 low = UInt128{factor} * static_cast<std::uint64_t>(wide);
    const UInt128 high = UInt128{factor} * static_cast<std::uint64_t>(wide >> 64) + (low >> 64);
    return {static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high),
            static_cast<std::uint64_t>(high >> 64)};
}

Words192 add(Words192 words, UInt128 addend) {
    const UInt128 low = UInt128{words[0]} + static_cast<std::uint64_t>(addend);
    const UInt128 middle =
        UInt128{words[1]} + static_cast<std::uint64_t>(addend >> 64) + (low >> 64);
    return {static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(middle),
            words[2] + static_cast<std::uint64_t>(middle >> 64)};
}

// Rounds both ends of the interval the approximated power leaves; when they
// agree, so does every value between them, the exact one included.
std::optional<Extended> scaleApproximately(BinaryValue value, int power) {
    const WidePower wide = ApproximatePowerOfTen(power);
    const Words192 lower = multiplyWide(value.significand, wide.significand);
    const Words192 upper = add(lower, UInt128{value.significand} * wide.error);
    const int exponent = value.exponent + wide.exponent;
    const Extended low = roundToExtended(BigUnsigned(lower), exponent, false);
    const Extended high = roundToExtended(BigUnsigned(upper), exponent, false);
    if (low != high) {
        return std::nullopt;
    }
    return low;
}

Extended scaleMagnitudeExactly(Extended magnitude, int power) {
    const BinaryValue value = split(magnitude);
    return power > 0 ? scaleUp(value, power) : scaleDown(value, -power);
}

Extended scaleMagnitude(Extended magnitude, std::int64_t exponent) {
    if (exponent > kDecisivePower) {
        return std::numeric_limits<Extended>::infinity();
    }
    if (exponent < -kDecisivePower) {
        return 0;
    }
    const int power = static_cast<int>(exponent);
    if (const std::optional<Extended> scaled = scaleApproximately(split(magnitude), power)) {
        return *scaled;
    }
    return scaleMagnitudeExactly(magnitude, power);
}

}  // namespace

namespace detail {

Extended ScaleByLargePowerOfTen(Extended value, std::int64_t exponent) {
    if (value == 0 || !std::isfinite(value)) {
        return value;
    }
    return std::copysign(scaleMagnitude(std::fabs(value), exponent), value);
}

}  // namespace detail

Extended ScaleByPowerOfTenExactly(Extended value, int exponent) {
    if (value == 0 || !std::isfinite(value) || exponent == 0) {
        return value;
    }
    return std::copysign(scaleMagnitudeExactly(std::fabs(value), exponent), value);
}

}  // namespace kalimbra
