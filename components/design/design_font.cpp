// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/design/design_font.h"

namespace kalimbra {

QFont designFont(const char* family, int pixelSize, bool bold) {
    const QString designed = QString::fromUtf8(family);
    QFont font(QFont::substitute(designed));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? boldWeight(designed) : QFont::Normal);
    return font;
}

}  // namespace kalimbra
