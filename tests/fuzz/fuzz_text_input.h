// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Fuzz input read as a text: as UTF-8 (invalid sequences become replacement
// characters), or as raw UTF-16 code units, lone surrogates included.
#pragma once

#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace kalimbra::fuzzing {

inline QString textFrom(const std::uint8_t* data, std::size_t size, bool utf16) {
    if (!utf16) {
        return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    }
    return text;
}

}  // namespace kalimbra::fuzzing
