// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The property of a conversion error's message: the text between apostrophes,
// whole when it has at most 80 characters, or else a prefix of exactly 80
// characters that ends where a character begins, followed by "…"; then the
// reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalimbra::fuzzing {

inline std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

inline bool quotesText(const std::string& message, const std::string& text,
                       const std::string& reason) {
    constexpr std::size_t kWholeUpTo = 80;
    constexpr std::string_view kEllipsis = "\u2026";
    const std::string ending = "'" + reason;
    if (message.size() < 1 + ending.size() || !message.starts_with('\'') ||
        !message.ends_with(ending)) {
        return false;
    }
    std::string_view quoted(message);
    quoted = quoted.substr(1, quoted.size() - 1 - ending.size());
    if (characterCount(text) <= kWholeUpTo) {
        return quoted == text;
    }
    if (!quoted.ends_with(kEllipsis)) {
        return false;
    }
    const std::string_view prefix = quoted.substr(0, quoted.size() - kEllipsis.size());
    return text.starts_with(prefix) && characterCount(prefix) == kWholeUpTo &&
           characterCount(text.substr(0, prefix.size() + 1)) == kWholeUpTo + 1;
}

}  // namespace kalimbra::fuzzing
