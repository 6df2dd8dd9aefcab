// Exact decimal scaling in the extended format: value × 10^exponent rounded
// once, to nearest with ties to even, as one extended multiplication or
// division by the exact power of ten rounds it. Overflow gives infinity and
// underflow a subnormal or zero, with the value's sign. Internal to the
// assessment: both number texts rest on it.
#pragma once

#include <cstdint>

#include "assessment/number_text.h"

namespace kalimbra {

Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent);

}  // namespace kalimbra
