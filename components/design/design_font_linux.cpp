// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The faces on Linux: the design's families are not installed there, so each
// is mapped to its stand-in from Debian's font packages.
#include "components/design/design_font.h"

namespace kalimbra {

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"));
}

// Fontconfig emboldens only a face lighter than DemiBold: URW Bookman Demi,
// asked for bold, is drawn as it is.
QFont::Weight boldWeight(const QString&) {
    return QFont::Bold;
}

}  // namespace kalimbra
