// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "assessment/extended_precision.h"

namespace kalimbra {

namespace {

// The precision control field of the x87 control word: 0b11 is 64 bits.
constexpr std::uint16_t kPrecisionControl = 0x0300;

std::uint16_t controlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void loadControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

}  // namespace

ExtendedPrecisionScope::ExtendedPrecisionScope() : m_saved(controlWord()) {
    if ((m_saved & kPrecisionControl) != kPrecisionControl) {
        loadControlWord(m_saved | kPrecisionControl);
    }
}

ExtendedPrecisionScope::~ExtendedPrecisionScope() {
    if ((m_saved & kPrecisionControl) != kPrecisionControl) {
        loadControlWord(m_saved);
    }
}

}  // namespace kalimbra
