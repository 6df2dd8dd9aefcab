// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "assessment/decimal_scaling.h"

namespace kalimbra {
namespace {

// The C library's reading is correctly rounded (tests run in the C locale).
Extended reference(std::uint64_t whole, int exponent) {
    // Written as a whole number and an exponent, as in "3e400", the text is exact, so the C
    // library rounds once.
    const std::string text = std::to_string(whole) + "e" + std::to_string(exponent);
    return std::strtold(text.c_str(), nullptr);
}

// Holds both scaling functions to the same reference. Any 64-bit whole number converts to Extended
// without rounding, so a difference comes from the scaling. A failed ASSERT leaves this helper but
// not the caller's loop.
void expectLikeTheCLibrary(std::uint64_t whole, int exponent) {
    const Extended expected = reference(whole, exponent);
    const Extended scaled = ScaleByPowerOfTen(static_cast<Extended>(whole), exponent);
    ASSERT_EQ(scaled, expected) << whole << "e" << exponent << " gave " << std::hexfloat << scaled;
    const Extended exactly = ScaleByPowerOfTenExactly(static_cast<Extended>(whole), exponent);
    ASSERT_EQ(exactly, expected) << whole << "e" << exponent << " exactly gave " << std::hexfloat
                                 << exactly;
}

TEST(ScaleByPowerOfTen, RoundsLikeOneExactOperation) {
    std::mt19937_64 random(1977);
    std::uniform_int_distribution<int> exponents(-5000, 5000);
    for (int i = 0; i < 20000; ++i) {
        // The random shift of 0 to 63 bits spreads the sizes from full 64-bit numbers down to a
        // few bits.
        const std::uint64_t whole = random() >> (random() % 64);
        expectLikeTheCLibrary(whole == 0 ? 1 : whole, exponents(random));
    }
}

TEST(ScaleByPowerOfTen, HandlesTheEdgesOfTheRange) {
    // The exponents straddle the limits: 1e4932 is finite and 1e4933 is not, while 3e-4951 rounds
    // up to the smallest subnormal and 1e-4951 rounds to zero. 11897314953572317650e4913 is the
    // largest extended value in decimal.
    for (const int exponent : {-4951, -4950, -4945, -4932, -4931, 4913, 4914, 4932, 4933}) {
        for (const std::uint64_t whole :
             {1ULL, 3ULL, 5ULL, 11897314953572317650ULL, 18446744073709551615ULL}) {
            expectLikeTheCLibrary(whole, exponent);
        }
    }
}

// Values that are not whole numbers, as the general format scales them.
TEST(ScaleByPowerOfTen, AgreesWithTheExactPathOnAnyValue) {
    std::mt19937_64 random(1604);
    // From the smallest subnormal, 2^-16445, up to (2^64 - 1) × 2^16320, the largest finite value;
    // setting the low bit keeps the value from being zero.
    std::uniform_int_distribution<int> binaryExponents(-16445, 16320);
    // Wide enough to carry a value from one end of the range past the other, about 9883 decimal
    // places away.
    std::uniform_int_distribution<int> exponents(-9950, 9950);
    for (int i = 0; i < 20000; ++i) {
        const Extended value =
            std::ldexp(static_cast<Extended>(random() | 1), binaryExponents(random));
        const int exponent = exponents(random);
        ASSERT_EQ(ScaleByPowerOfTen(value, exponent), ScaleByPowerOfTenExactly(value, exponent))
            << std::hexfloat << value << " e" << std::dec << exponent;
    }
}

TEST(ScaleByPowerOfTen, KeepsSignsZerosAndInfinities) {
    EXPECT_EQ(ScaleByPowerOfTen(-3, 400), -reference(3, 400));
    EXPECT_TRUE(std::signbit(ScaleByPowerOfTen(-3, -6000)));
    EXPECT_EQ(ScaleByPowerOfTen(-3, 6000), -std::numeric_limits<Extended>::infinity());
    // Zero must stay zero even where the power of ten itself overflows, since zero times infinity
    // would be NaN.
    EXPECT_EQ(ScaleByPowerOfTen(0, 100000), 0);
    EXPECT_EQ(ScaleByPowerOfTen(std::numeric_limits<Extended>::infinity(), -100000),
              std::numeric_limits<Extended>::infinity());
    // This exponent has no positive counterpart in 64 bits, so negating it would overflow.
    EXPECT_EQ(ScaleByPowerOfTen(1, std::numeric_limits<std::int64_t>::min()), 0);
}

}  // namespace
}  // namespace kalimbra
