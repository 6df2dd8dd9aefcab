// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Any text fitted into a sheet box, measured either in the sheet's value font
// or by a made-up measure whose widths come from the input (zero widths and
// glyphs wider than the box included). The first byte picks the measure, how
// the text is read (UTF-8, or raw UTF-16 with lone surrogates) and whether the
// second byte names one of the sheet's box widths or is the width itself; the
// next sixteen give the made-up widths. The line is a prefix of the text,
// holds no line break, and its measured width plus one pixel fits the box
// unless the line is empty.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "components/design/design_font.h"
#include "printsheet/text_fitting.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_text_input.h"

namespace {

using kalimbra::fuzzing::check;
using kalimbra::fuzzing::textFrom;
// The sheet's box widths in pixels at 96 dpi, and boxes too narrow for a glyph.
constexpr std::array<int, 8> kBoxWidths = {201, 153, 65, 49, 0, 1, 2, 513};

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

// The value font as the sheet fits it: Arial, 16 px, bold; and as it is
// measured inside the fitting, unhinted.
const QFont& valueFont() {
    static const QFont font = [] {
        kalimbra::installFontSubstitutions();
        QFont value(QStringLiteral("Arial"));
        value.setPixelSize(16);
        value.setBold(true);
        return value;
    }();
    return font;
}

const QFontMetricsF& valueMetrics() {
    static const QFontMetricsF metrics = [] {
        QFont unhinted(valueFont());
        unhinted.setHintingPreference(QFont::PreferNoHinting);
        return QFontMetricsF(unhinted);
    }();
    return metrics;
}

void checkLine(const QString& text, const QString& line, int boxWidth,
               const kalimbra::AdvanceWidth& advance) {
    check(text.startsWith(line));
    for (const QChar c : line) {
        check(!isLineBreak(c));
    }
    check(line.isEmpty() || advance(line) + 1 <= boxWidth);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need the application object; it lives as long as the process.
    static const QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    return application != nullptr ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kWidthBytes = 16;
    if (size < 2 + kWidthBytes) {
        return 0;
    }
    const bool realFont = (data[0] & 1) != 0;
    const bool utf16 = (data[0] & 2) != 0;
    const int boxWidth = (data[0] & 4) != 0 ? kBoxWidths[data[1] % kBoxWidths.size()] : data[1];
    // Widths of 0 to 63 pixels for each UTF-16 unit, by its value modulo 16.
    std::array<double, kWidthBytes> widths{};
    for (std::size_t i = 0; i < kWidthBytes; ++i) {
        widths[i] = (data[2 + i] & 0x3f) * ((data[2 + i] & 0x40) != 0 ? 0.25 : 1.0);
    }
    const QString text = textFrom(data + 2 + kWidthBytes, size - 2 - kWidthBytes, utf16);

    if (realFont) {
        checkLine(text, kalimbra::fitLine(text, boxWidth, valueFont()), boxWidth,
                  [](const QString& part) { return valueMetrics().horizontalAdvance(part); });
    } else {
        const kalimbra::AdvanceWidth advance = [&widths](const QString& part) {
            double width = 0;
            for (const QChar c : part) {
                width += widths[c.unicode() % kWidthBytes];
            }
            return width;
        };
        checkLine(text, kalimbra::fitLine(text, boxWidth, advance), boxWidth, advance);
    }
    return 0;
}
