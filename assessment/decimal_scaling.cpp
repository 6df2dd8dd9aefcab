#include "assessment/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "assessment/big_unsigned.h"

namespace kalimbra {

namespace {

// 10^27 = 2^27 × 5^27 and 5^27 < 2^64: the powers up to it are exact extended values.
constexpr int kLargestExactPower = 27;

constexpr std::array<Extended, kLargestExactPower + 1> kExactPowersOfTen = [] {
    std::array<Extended, kLargestExactPower + 1> powers{};
    Extended power = 1;
    for (Extended& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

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

// significand × 2^exponent ÷ 10^power, power > 0, by long division with enough
// quotient bits for the rounding and the remainder as its sticky part
Extended scaleDown(BinaryValue value, int power) {
    constexpr int kQuotientBits = kSignificandBits + 3;
    BigUnsigned divisor(1);
    divisor.multiplyByPowerOfFive(power);
    const int significandBits = std::bit_width(value.significand);
    const int shift = std::max(0, divisor.bitLength() - significandBits + kQuotientBits);
    const int presetShift = std::max(0, divisor.bitLength() - 1 - significandBits);

    BigUnsigned remainder(value.significand);
    remainder.shiftLeft(presetShift);  // still below the divisor
    BigUnsigned quotient(0);
    for (int step = presetShift; step < shift; ++step) {
        remainder.shiftLeft(1);
        quotient.shiftLeft(1);
        if (remainder >= divisor) {
            remainder.subtract(divisor);
            quotient.setLowestBit();
        }
    }
    const bool sticky = remainder.bitLength() != 0;
    return roundToExtended(quotient, value.exponent - power - shift, sticky);
}

Extended scaleMagnitude(Extended magnitude, std::int64_t exponent) {
    if (exponent >= 0 && exponent <= kLargestExactPower) {
        return magnitude * kExactPowersOfTen[exponent];
    }
    if (exponent < 0 && exponent >= -kLargestExactPower) {
        return magnitude / kExactPowersOfTen[-exponent];
    }
    if (exponent > kDecisivePower) {
        return std::numeric_limits<Extended>::infinity();
    }
    if (exponent < -kDecisivePower) {
        return 0;
    }
    const BinaryValue value = split(magnitude);
    const int power = static_cast<int>(exponent);
    return power > 0 ? scaleUp(value, power) : scaleDown(value, -power);
}

}  // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    if (value == 0 || !std::isfinite(value)) {
        return value;
    }
    return std::copysign(scaleMagnitude(std::fabs(value), exponent), value);
}

}  // namespace kalimbra
