#include "assessment/utf8.h"

namespace kalimbra {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

char continuationByte(char32_t character, int shift) {
    return static_cast<char>(0x80 | ((character >> shift) & 0x3F));
}

}  // namespace

std::string Utf8Encode(char32_t character) {
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) {
        character = kReplacementCharacter;
    }
    if (character < 0x80) {
        return std::string(1, static_cast<char>(character));
    }
    if (character < 0x800) {
        return {static_cast<char>(0xC0 | (character >> 6)), continuationByte(character, 0)};
    }
    if (character < 0x10000) {
        return {static_cast<char>(0xE0 | (character >> 12)), continuationByte(character, 6),
                continuationByte(character, 0)};
    }
    return {static_cast<char>(0xF0 | (character >> 18)), continuationByte(character, 12),
            continuationByte(character, 6), continuationByte(character, 0)};
}

}  // namespace kalimbra
