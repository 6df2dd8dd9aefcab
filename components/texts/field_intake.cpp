// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/texts/field_intake.h"

#include <algorithm>
#include <limits>

namespace kalimbra {

// Works out how much of an entered text a field accepts; capitals can be longer than the original
// ("ß" becomes "SS"), so the case is set before the length is fitted.
QString asEntered(const QString& text, bool upperCase) {
    return upperCase ? text.toUpper() : text;
}

qsizetype roomFor(qsizetype length, qsizetype limit, qsizetype replaced) {
    if (limit == kNoLimit) {
        return std::numeric_limits<qsizetype>::max();
    }
    // Ten characters at a limit of ten, three replaced, leave room for three.
    return std::max<qsizetype>(0, limit - length + replaced);
}

Intake fitted(const QString& entered, qsizetype room) {
    if (entered.size() <= room) {
        return {entered, false};
    }
    qsizetype kept = room;
    // With room 3, "ab" plus a surrogate pair is cut to "ab".
    if (kept > 0 && entered[kept - 1].isHighSurrogate()) {
        --kept;
    }
    return {entered.first(kept), true};
}

}  // namespace kalimbra
