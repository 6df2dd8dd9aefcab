#include "assessment/big_unsigned.h"

#include <algorithm>
#include <bit>

namespace kalimbra {

namespace {

constexpr int kLimbBits = 32;
constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in a limb

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) {
    m_limbs = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> kLimbBits)};
    trim();
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
    for (; exponent >= 13; exponent -= 13) {
        multiplyBy(kFiveToThe13);
    }
    for (; exponent > 0; --exponent) {
        multiplyBy(5);
    }
}

void BigUnsigned::multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    trim();
}

void BigUnsigned::shiftLeft(int bits) {
    if (m_limbs.empty() || bits <= 0) {
        return;
    }
    const int wholeLimbs = bits / kLimbBits;
    const int rest = bits % kLimbBits;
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
    m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(wholeLimbs), 0);
}

void BigUnsigned::setLowestBit() {
    if (m_limbs.empty()) {
        m_limbs.push_back(0);
    }
    m_limbs.front() |= 1;
}

void BigUnsigned::subtract(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        std::int64_t difference = std::int64_t{m_limbs[i]} - borrow;
        if (i < other.m_limbs.size()) {
            difference -= other.m_limbs[i];
        }
        borrow = difference < 0 ? 1 : 0;
        m_limbs[i] = static_cast<std::uint32_t>(difference + (borrow << kLimbBits));
    }
    trim();
}

int BigUnsigned::bitLength() const {
    if (m_limbs.empty()) {
        return 0;
    }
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
    const int wholeLimbs = position / kLimbBits;
    for (int i = 0; i < wholeLimbs; ++i) {
        if (m_limbs[i] != 0) {
            return true;
        }
    }
    const int rest = position % kLimbBits;
    return rest != 0 && (m_limbs[wholeLimbs] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

std::uint64_t BigUnsigned::bits(int low, int count) const {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 1) | (testBit(low + i) ? 1 : 0);
    }
    return value;
}

bool operator>=(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.m_limbs.size() != b.m_limbs.size()) {
        return a.m_limbs.size() > b.m_limbs.size();
    }
    return !std::lexicographical_compare(a.m_limbs.rbegin(), a.m_limbs.rend(), b.m_limbs.rbegin(),
                                         b.m_limbs.rend());
}

void BigUnsigned::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) {
        m_limbs.pop_back();
    }
}

}  // namespace kalimbra
