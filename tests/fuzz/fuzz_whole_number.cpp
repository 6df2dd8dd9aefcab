// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Any bytes read as a whole number: a value that matches an independent
// reading of the grammar, or the conversion error quoting the text (cut after 80
// characters), NUL bytes included.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "assessment/errors.h"
#include "assessment/number_text.h"
#include "tests/fuzz/fuzz_quoted_text.h"

namespace {

// Reads the input twice, once by a small grammar written out here and once by ParseWholeNumber,
// and aborts when the two disagree. The reference gives a number or nothing: a number must equal
// the value returned, and nothing must go with an EConvertError whose message quotes the input. A
// run of digits has to hold at least one character, so a bare prefix or a lone sign counts as no
// number.
bool allOf(std::string_view text, bool (*accepted)(char)) {
    for (const char c : text) {
        if (!accepted(c)) {
            return false;
        }
    }
    return !text.empty();
}

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}
bool isHexadecimal(char c) {
    return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<std::int32_t> referenceValue(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            std::string_view digits = text.substr(prefix.size());
            if (!allOf(digits, isHexadecimal)) {
                return std::nullopt;
            }
            // Leading zeros do not count towards the eight digits, and the last digit stays, so
            // $000 is read as 0. The size minus one cannot wrap, because allOf has refused an
            // empty run.
            digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
            std::uint64_t pattern = 0;
            if (digits.size() > 8 ||
                std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16).ec !=
                    std::errc{}) {
                return std::nullopt;
            }
            // Eight digits fill 32 bits and are taken as a bit pattern: $FFFFFFFF gives -1 and
            // $80000000 gives INT32_MIN.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
        }
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (!allOf(text, isDecimal)) {
        return std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    std::int64_t magnitude = 0;
    if (text.size() > 10 ||
        std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{}) {
        return std::nullopt;
    }
    // The sign is applied in 64 bits before the range test, so -2147483648 passes while 2147483648
    // does not.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = referenceValue(text);
    try {
        const std::int32_t value = kalimbra::ParseWholeNumber(text);
        if (!expected || *expected != value) {
            std::abort();
        }
    } catch (const kalimbra::EConvertError& error) {
        if (expected || !kalimbra::fuzzing::quotesText(error.message(), text,
                                                       " n'est pas une valeur entière correcte")) {
            std::abort();
        }
    }
    return 0;
}
