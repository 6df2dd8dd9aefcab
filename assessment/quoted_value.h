// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// How an error message quotes the text that failed to convert: between
// apostrophes, whole up to kQuotedValueLength characters, and beyond that its
// first kQuotedValueLength characters and "…", so that a pasted text of any
// length gives a message that a box can show. Internal to the assessment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalimbra {

// In characters (code points of the UTF-8 text).
inline constexpr std::size_t kQuotedValueLength = 80;

std::string QuotedValue(std::string_view text);

}  // namespace kalimbra
