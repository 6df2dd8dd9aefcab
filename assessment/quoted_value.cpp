// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/quoted_value.h"

namespace kalimbra {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Where the character after the first `count` begins; the end when the text
// has no more.
std::size_t endOfCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i]) && characters++ == count) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

std::string QuotedValue(std::string_view text) {
    const std::size_t end = endOfCharacters(text, kQuotedValueLength);
    std::string quoted = "'";
    quoted.append(text.substr(0, end));
    if (end < text.size()) {
        quoted.append(kEllipsis);
    }
    quoted.append("'");
    return quoted;
}

}  // namespace kalimbra
