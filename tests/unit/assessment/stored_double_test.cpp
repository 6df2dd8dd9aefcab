// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assessment/errors.h"
#include "assessment/stored_double.h"

namespace kalimbra {
namespace {

// Its significand is all ones, hence odd, which decides the tie at kHalfway.
constexpr double kLargest = std::numeric_limits<double>::max();
// Halfway between the largest double and 2^1024.
constexpr Extended kHalfway = 0x1.fffffffffffff8p+1023L;

TEST(StoreAsDouble, RoundsToNearest) {
    EXPECT_EQ(StoreAsDouble(81.8L), 81.8);
    EXPECT_EQ(StoreAsDouble(kLargest), kLargest);
    // One extended step below halfway is still nearer to the largest double, so it rounds down
    // instead of overflowing.
    EXPECT_EQ(StoreAsDouble(std::nextafter(kHalfway, 0.0L)), kLargest);
    EXPECT_EQ(StoreAsDouble(-std::nextafter(kHalfway, 0.0L)), -kLargest);
    // Too small for a double, yet not an error: underflow gives zero.
    EXPECT_EQ(StoreAsDouble(1e-400L), 0.0);
    EXPECT_TRUE(std::signbit(StoreAsDouble(-0.0L)));
}

// At exactly halfway, ties to even would round up to 2^1024, which no double holds, so the limit
// itself already overflows. An infinite input is refused in the same way.
TEST(StoreAsDouble, OverflowsFromHalfwayOn) {
    for (const Extended value :
         {kHalfway, -kHalfway, 1e400L, -1e400L, std::numeric_limits<Extended>::infinity()}) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        try {
            StoreAsDouble(value);
            FAIL() << "no overflow";
        } catch (const EOverflow& error) {
            EXPECT_STREQ(error.what(), "Débordement en virgule flottante");
        }
    }
}

}  // namespace
}  // namespace kalimbra
