// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Whether the suite runs under Wine. There QTest::mouseMove's move of the
// system's pointer reaches Qt when Wine sends it on, late or not at all on a
// busy machine, so the checks of hovering skip there; they run on Linux and
// on Windows.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kalimbra::testing {

inline bool runningUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace kalimbra::testing
