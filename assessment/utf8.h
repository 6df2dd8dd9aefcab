// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// UTF-8 encoding of one character, for decimal separators. Internal to the
// assessment.
#pragma once

#include <cstdint>
#include <string_view>

namespace kalimbra {

struct Utf8Character {
    char bytes[4];
    std::uint8_t size;

    std::string_view view() const { return {bytes, size}; }
};

// A surrogate or a value beyond U+10FFFF becomes U+FFFD.
Utf8Character Utf8Encode(char32_t character);

}  // namespace kalimbra
