// UTF-8 encoding of one character, for decimal separators. Internal to the
// assessment.
#pragma once

#include <string>

namespace kalimbra {

// A surrogate or a value beyond U+10FFFF becomes U+FFFD.
std::string Utf8Encode(char32_t character);

}  // namespace kalimbra
