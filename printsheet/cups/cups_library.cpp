// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "printsheet/cups/cups_library.h"

#include <QLibrary>

namespace kalimbra {

namespace {

constexpr int kCupsSoVersion = 2;

class LoadedCups {
public:
    LoadedCups() : m_library(QStringLiteral("cups"), kCupsSoVersion) {
        if (!m_library.load()) {
            return;
        }
        m_complete = true;
#define KALIMBRA_CUPS_RESOLVE(name)                                                   \
    m_functions.name = reinterpret_cast<decltype(&::name)>(m_library.resolve(#name)); \
    m_complete = m_complete && m_functions.name != nullptr;
        KALIMBRA_CUPS_FUNCTIONS(KALIMBRA_CUPS_RESOLVE)
#undef KALIMBRA_CUPS_RESOLVE
    }

    const CupsLibrary* functions() const {
        return m_complete ? &m_functions : nullptr;
    }

private:
    QLibrary m_library;
    CupsLibrary m_functions;
    bool m_complete = false;
};

}  // namespace

const CupsLibrary* cupsLibrary() {
    // Never unloaded nor destroyed: a print abandoned at exit may still be
    // running in it.
    static const LoadedCups* const cups = new LoadedCups;
    return cups->functions();
}

}  // namespace kalimbra
