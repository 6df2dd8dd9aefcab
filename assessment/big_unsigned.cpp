// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace kalimbra {

namespace {

// Keeps a number as 32-bit limbs and does schoolbook arithmetic on them, so that each step's
// product or dividend fits in 64 bits. Powers of five are applied in chunks of at most 5^13:
// multiplying carries from the lowest limb up, dividing passes its remainder from the highest limb
// down. Each change leaves the top limb non-zero, with zero as the empty vector, and the
// bit-reading methods count on that to find the length.
constexpr int kLimbBits = 32;
// 5^13 = 1220703125 still fits in a limb; 5^14 = 6103515625 does not.
constexpr int kLargestLimbPowerOfFive = 13;
constexpr std::uint32_t kLimbPowersOfFive[kLargestLimbPowerOfFive + 1] = {
    1,     5,      25,      125,     625,      3125,      15625,
    78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};

// Divides the limbs in place; true when a remainder was dropped. Called with a
// std::integral_constant, the compiler turns the division into a multiplication.
template <typename Divisor>
bool divideLimbs(std::vector<std::uint32_t>& limbs, Divisor divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        // The remainder is below the divisor, so the quotient fits in one limb and the cast loses
        // nothing.
        const std::uint64_t dividend = (remainder << kLimbBits) | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    return remainder != 0;
}

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value)
    : m_limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> kLimbBits)} {
    trim();
}

// An all-zero or empty span ends as the empty vector, like the value 0.
BigUnsigned::BigUnsigned(std::span<const std::uint64_t> words) {
    m_limbs.reserve(2 * words.size());
    for (const std::uint64_t word : words) {
        m_limbs.push_back(static_cast<std::uint32_t>(word));
        m_limbs.push_back(static_cast<std::uint32_t>(word >> kLimbBits));
    }
    trim();
}

// Shifts by the odd bits first, then puts whole zero limbs underneath. The limb 0x80000001 shifted
// by 33 becomes {2, 1}, then {0, 2, 1}. Zero returns early, since inserted limbs would break its
// empty form.
void BigUnsigned::shiftLeft(int bits) {
    if (m_limbs.empty() || bits <= 0) {
        return;
    }
    const int rest = bits % kLimbBits;
    // With no odd bits, the shift right below would be by 32, which is undefined for a 32-bit
    // limb.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint32_t next = limb >> (kLimbBits - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) {
            m_limbs.push_back(carry);
        }
    }
    m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(bits / kLimbBits), 0);
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
    // 5^13 < 2^31: each factor adds fewer than 31 bits
    m_limbs.reserve(m_limbs.size() + static_cast<std::size_t>(exponent / 13 + 1));
    // An exponent of 30 multiplies by 5^13, 5^13 and 5^4.
    for (; exponent > 0; exponent -= kLargestLimbPowerOfFive) {
        multiplyBy(kLimbPowersOfFive[std::min(exponent, kLargestLimbPowerOfFive)]);
    }
}

bool BigUnsigned::divideByPowerOfFive(int exponent) {
    bool inexact = false;
    // floor(floor(n / a) / b) = floor(n / ab): the chunks may be divided one by one.
    constexpr std::integral_constant<std::uint64_t, kLimbPowersOfFive[kLargestLimbPowerOfFive]>
        kChunk;
    for (; exponent >= kLargestLimbPowerOfFive; exponent -= kLargestLimbPowerOfFive) {
        // The whole division is exact when no chunk leaves a remainder, so the flags are or-ed
        // together.
        inexact |= divideLimbs(m_limbs, kChunk);
        trim();
    }
    if (exponent > 0) {
        inexact |= divideLimbs(m_limbs, std::uint64_t{kLimbPowersOfFive[exponent]});
        trim();
    }
    return inexact;
}

void BigUnsigned::multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        // (2^32 - 1)^2 plus a carry of 2^32 - 1 stays below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
}

int BigUnsigned::bitLength() const {
    if (m_limbs.empty()) {
        return 0;
    }
    // The limbs {0, 1} give 32 + 1 = 33 bits.
    return static_cast<int>(m_limbs.size() - 1) * kLimbBits + std::bit_width(m_limbs.back());
}

bool BigUnsigned::testBit(int position) const {
    if (position < 0 || position >= bitLength()) {
        return false;
    }
    return ((m_limbs[position / kLimbBits] >> (position % kLimbBits)) & 1) != 0;
}

bool BigUnsigned::anyBitBelow(int position) const {
    position = std::min(position, bitLength());
    if (position <= 0) {
        return false;
    }
    // For position 40 this points at limb 1: limb 0 is checked whole, then the low 8 bits of limb
    // 1.
    const auto wholeLimbs = m_limbs.begin() + position / kLimbBits;
    if (std::any_of(m_limbs.begin(), wholeLimbs, [](std::uint32_t limb) { return limb != 0; })) {
        return true;
    }
    const int rest = position % kLimbBits;
    // When the position is a multiple of 32, wholeLimbs may be the end of the vector, so rest is
    // tested before it is read.
    return rest != 0 && (*wholeLimbs & ((std::uint32_t{1} << rest) - 1)) != 0;
}

std::uint64_t BigUnsigned::bits(int low, int count) const {
    // Three limbs cover any 64 bits; limbs beyond the number read as zero.
    const auto limbAt = [this](int index) -> std::uint64_t {
        return index >= 0 && index < static_cast<int>(m_limbs.size()) ? m_limbs[index] : 0;
    };
    const int first = low / kLimbBits;
    const int offset = low % kLimbBits;
    const std::uint64_t low64 = (limbAt(first + 1) << kLimbBits) | limbAt(first);
    // A zero offset is set apart because a shift by 64 is undefined; the same goes for a count of
    // 64 below. With low = 40, limbs 1 and 2 supply 56 bits and limb 3 the upper 8.
    const std::uint64_t value =
        offset == 0 ? low64 : (low64 >> offset) | (limbAt(first + 2) << (64 - offset));
    return count >= 64 ? value : value & ((std::uint64_t{1} << count) - 1);
}

void BigUnsigned::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) {
        m_limbs.pop_back();
    }
}

}  // namespace kalimbra
