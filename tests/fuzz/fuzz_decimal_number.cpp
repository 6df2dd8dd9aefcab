// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Any bytes read as a decimal number under one of four separators: a finite
// value whose general text reads back to the same text, or the conversion
// error quoting the text (cut after 80 characters), NUL bytes included.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assessment/errors.h"
#include "assessment/number_text.h"
#include "tests/fuzz/fuzz_quoted_text.h"

namespace {

constexpr char32_t kSeparators[] = {U',', U'.', U'\u066B', U'\u202F'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char32_t separator = kSeparators[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const kalimbra::Extended value = kalimbra::ParseDecimalNumber(text, separator);
        if (!std::isfinite(value)) {
            std::abort();
        }
        const std::string written = kalimbra::GeneralNumberText(value, separator);
        const kalimbra::Extended readBack = kalimbra::ParseDecimalNumber(written, separator);
        if (kalimbra::GeneralNumberText(readBack, separator) != written) {
            std::abort();
        }
    } catch (const kalimbra::EConvertError& error) {
        if (!kalimbra::fuzzing::quotesText(error.message(), text,
                                           " n'est pas une valeur en virgule flottante correcte")) {
            std::abort();
        }
    }
    return 0;
}
