// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A small arbitrary-size unsigned integer, just enough for exact decimal
// scaling: products and quotients with powers of five, shifts and reading bits.
// Internal to the assessment.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kalimbra {

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value);
    // Little-endian 64-bit words.
    explicit BigUnsigned(std::span<const std::uint64_t> words);

    void shiftLeft(int bits);
    void multiplyByPowerOfFive(int exponent);
    // Truncating division; true when a remainder was dropped.
    bool divideByPowerOfFive(int exponent);

    int bitLength() const;
    bool testBit(int position) const;
    bool anyBitBelow(int position) const;
    // Bits [low, low + count) as a number; count is at most 64.
    std::uint64_t bits(int low, int count) const;

private:
    void multiplyBy(std::uint32_t factor);
    void trim();

    std::vector<std::uint32_t> m_limbs;  // least significant first, no leading zero limb
};

}  // namespace kalimbra
