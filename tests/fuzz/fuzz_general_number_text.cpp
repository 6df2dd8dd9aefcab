// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Any finite extended value written in the general format: a text of at most
// 15 significant digits that reads back to a value written the same way.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assessment/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) {
        return 0;
    }
    std::uint64_t significand = 0;
    std::uint16_t exponentBits = 0;
    std::memcpy(&significand, data, sizeof significand);
    std::memcpy(&exponentBits, data + 8, sizeof exponentBits);
    const int exponent = static_cast<int>(exponentBits % 32830) - 16445;  // subnormals to the top
    kalimbra::Extended value = std::ldexp(static_cast<kalimbra::Extended>(significand), exponent);
    if (!std::isfinite(value)) {
        return 0;
    }
    if ((data[10] & 1) != 0) {
        value = -value;
    }
    const char32_t separator = (data[10] & 2) != 0 ? U',' : U'\u066B';
    const std::string text = kalimbra::GeneralNumberText(value, separator);
    if (text.size() > 32) {
        std::abort();
    }
    const kalimbra::Extended readBack = kalimbra::ParseDecimalNumber(text, separator);
    if (kalimbra::GeneralNumberText(readBack, separator) != text) {
        std::abort();
    }
    return 0;
}
