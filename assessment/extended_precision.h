// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The x87 unit's precision, which Extended arithmetic rounds to. A thread
// starts at whatever its system gives it: 64-bit significands on Linux and in
// a program's main thread, but 53 bits in a thread made by the Windows API
// (CreateThread, as Qt's threads are), where long double arithmetic rounds
// like double's. Pure C++, x86 only.
#pragma once

#include <cstdint>

namespace kalimbra {

// For its lifetime the calling thread computes with 64-bit significands; the
// thread's own control word comes back at the end.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope();
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    std::uint16_t m_saved;
};

}  // namespace kalimbra
