// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A window's layout against a layout fault: every control of its design
// inside the window, and no two controls' boxes overlapping but the pairs the
// design overlays on purpose, each named in the test with its reason.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <cstring>
#include <span>
#include <utility>

#include "components/design/design_row.h"

namespace kalimbra::testing {

using ControlPair = std::pair<const char*, const char*>;

inline bool named(const char* name, std::span<const char* const> names) {
    for (const char* other : names) {
        if (std::strcmp(name, other) == 0) {
            return true;
        }
    }
    return false;
}

inline bool overlaidOnPurpose(const DesignRow& a, const DesignRow& b,
                              std::span<const ControlPair> overlaid) {
    for (const auto& [first, second] : overlaid) {
        if ((std::strcmp(a.name, first) == 0 && std::strcmp(b.name, second) == 0) ||
            (std::strcmp(a.name, second) == 0 && std::strcmp(b.name, first) == 0)) {
            return true;
        }
    }
    return false;
}

// `outside` lie out of the window on purpose.
inline void checkEveryControlInsideTheWindow(std::span<const DesignRow> design, QSize window,
                                             std::span<const char* const> outside) {
    QStringList faults;
    for (const DesignRow& row : design) {
        if (!QRect(QPoint(), window).contains(row.box) && !named(row.name, outside)) {
            faults.append(QString::fromUtf8(row.name));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("outside the window: ") +
                                          faults.join(QStringLiteral(", "))));
}

// `underAll` lie under every other control (a background); `overlaid` are
// the pairs the design overlays on purpose.
inline void checkNoControlsOverlap(std::span<const DesignRow> design,
                                   std::span<const char* const> underAll,
                                   std::span<const ControlPair> overlaid) {
    QStringList faults;
    for (std::size_t i = 0; i < design.size(); ++i) {
        for (std::size_t j = i + 1; j < design.size(); ++j) {
            const DesignRow& a = design[i];
            const DesignRow& b = design[j];
            if (a.box.intersects(b.box) && !named(a.name, underAll) && !named(b.name, underAll) &&
                !overlaidOnPurpose(a, b, overlaid)) {
                faults.append(QStringLiteral("%1 and %2")
                                  .arg(QString::fromUtf8(a.name), QString::fromUtf8(b.name)));
            }
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("boxes that overlap, which the design does not overlay: ") +
                        faults.join(QStringLiteral("; "))));
}

}  // namespace kalimbra::testing
