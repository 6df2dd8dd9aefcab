// A small arbitrary-size unsigned integer, just enough for exact decimal
// scaling: products with powers of five, shifts, comparison, subtraction and
// reading bits. Internal to the assessment.
#pragma once

#include <cstdint>
#include <vector>

namespace kalimbra {

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0);

    void multiplyByPowerOfFive(int exponent);
    void multiplyBy(std::uint32_t factor);
    void shiftLeft(int bits);
    void setLowestBit();
    // Requires *this >= other.
    void subtract(const BigUnsigned& other);

    int bitLength() const;
    bool testBit(int position) const;
    bool anyBitBelow(int position) const;
    // Bits [low, low + count) as a number; count is at most 64.
    std::uint64_t bits(int low, int count) const;

    friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b);

private:
    void trim();

    std::vector<std::uint32_t> m_limbs;  // least significant first, no leading zero limb
};

}  // namespace kalimbra
