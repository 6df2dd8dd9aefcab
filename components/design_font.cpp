// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/design_font.h"

namespace kalimbra {

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
}

QFont designFont(const char* family, int pixelSize, bool bold) {
    QFont font(QFont::substitute(QString::fromUtf8(family)));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace kalimbra
