// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A font as a window's design names it: family, height in pixels, weight.
#pragma once

#include <QFont>
#include <QString>

namespace kalimbra {

// Arial, MS Sans Serif and Bookman Old Style mapped to the faces standing in
// for them: Liberation Sans, which has Arial's metrics, so widths and text
// fitting match, and URW Bookman. On Linux always, to the installed packages'
// faces; on Windows only for a family the system lacks, or has only as
// bitmaps, to the copies the program carries (design_font_<platform>.cpp).
void installFontSubstitutions();

// The family is resolved at once to the face standing in for it when start-up
// mapped one, so that Qt finds the installed face without a search.
QFont designFont(const char* family, int pixelSize, bool bold);

// The weight a bold font of the design's family is asked for at: bold, or
// lighter where the face drawn for it is itself the bold and the platform
// would embolden it again if asked for bold (design_font_<platform>.cpp).
QFont::Weight boldWeight(const QString& family);

}  // namespace kalimbra
