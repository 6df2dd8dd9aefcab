// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/utf8.h"

namespace kalimbra {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Needs no mask: Utf8Encode picks the length so that the shifted value fits in the bits the marker
// leaves free.
char leadByte(char32_t character, unsigned marker, int shift) {
    return static_cast<char>(marker | (character >> shift));
}

char continuationByte(char32_t character, int shift) {
    return static_cast<char>(0x80 | ((character >> shift) & 0x3F));
}

}  // namespace

Utf8Character Utf8Encode(char32_t character) {
    // Must come before the length is chosen, since a surrogate would otherwise pass as an ordinary
    // three-byte character.
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) {
        character = kReplacementCharacter;
    }
    if (character < 0x80) {
        return {{static_cast<char>(character)}, 1};
    }
    // U+066B takes this branch: 0x66B >> 6 is 0x19, giving 0xD9, and the low six bits 0x2B give
    // 0xAB.
    if (character < 0x800) {
        return {{leadByte(character, 0xC0, 6), continuationByte(character, 0)}, 2};
    }
    if (character < 0x10000) {
        return {{leadByte(character, 0xE0, 12), continuationByte(character, 6),
                 continuationByte(character, 0)},
                3};
    }
    // The largest value left here is 0x10FFFF, whose top bits are 4, so the lead byte is at most
    // 0xF4.
    return {{leadByte(character, 0xF0, 18), continuationByte(character, 12),
             continuationByte(character, 6), continuationByte(character, 0)},
            4};
}

}  // namespace kalimbra
