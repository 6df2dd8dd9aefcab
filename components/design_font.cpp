// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/design_font.h"

namespace kalimbra {

QFont designFont(const char* family, int pixelSize, bool bold) {
    QFont font(QFont::substitute(QString::fromUtf8(family)));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace kalimbra
