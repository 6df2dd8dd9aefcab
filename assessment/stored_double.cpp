// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/stored_double.h"

#include <cmath>
#include <limits>

#include "assessment/errors.h"

namespace kalimbra {

namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();
// Halfway between the largest double and 2^1024: from here on rounding overflows.
constexpr Extended kOverflowThreshold = 0x1.fffffffffffff8p+1023L;

}  // namespace

double StoreAsDouble(Extended value) {
    const Extended magnitude = std::fabs(value);
    if (magnitude >= kOverflowThreshold) {
        throw EOverflow("Débordement en virgule flottante");
    }
    if (magnitude > kLargestDouble) {
        return std::signbit(value) ? -kLargestDouble : kLargestDouble;
    }
    return static_cast<double>(value);
}

}  // namespace kalimbra
