// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The one design vocabulary of the windows and the printed sheet: a font, the
// named colours, and a window's control as one row of its design table. Each
// window's table is a constexpr array of rows in stacking order (the first row
// lies at the bottom); the design builder creates the controls from it.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <span>

namespace kalimbra {

// A face as a design names it. The size is in pixels on a window and in
// points on the printed sheet.
struct DesignFont {
    const char* family = nullptr;  // none: the window's own font
    int size = 0;
    bool bold = false;
};

// The colours the designs name, opaque.
namespace DesignColour {
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kCream = 0xFFFFFFE8;        // 15269887: RGB 255, 255, 232
inline constexpr QRgb kLightYellow = 0xFFFFFFB7;  // 12058623: RGB 255, 255, 183
inline constexpr QRgb kPaleYellow = 0xFFFFFF80;   // 8454143: RGB 255, 255, 128
inline constexpr QRgb kShadowGrey = 0xFF333333;   // 3355443: RGB 51, 51, 51
inline constexpr QRgb kGrey = 0xFF808080;         // RGB 128, 128, 128
inline constexpr QRgb kMauve = 0xFF7E5D7E;        // 8281470: RGB 126, 93, 126
inline constexpr QRgb kOrange = 0xFFFF8000;       // RGB 255, 128, 0
inline constexpr QRgb kPurple = 0xFF800080;       // RGB 128, 0, 128
inline constexpr QRgb kOlive = 0xFF646400;        // 25700: RGB 100, 100, 0

// What the designs use some of them for.
inline constexpr QRgb kFieldText = kBlack;
inline constexpr QRgb kFocusedFieldBackground = kLightYellow;
inline constexpr QRgb kResultBackground = kLightYellow;  // read-only results, focused or not
inline constexpr QRgb kChartTitle = kPurple;
inline constexpr QRgb kScreenMarkBackground = kLightYellow;  // the window chart's value boxes
inline constexpr QRgb kPaperMarkBackground = kPaleYellow;    // the printed chart's
inline constexpr QRgb kUncolouredBar = kOlive;               // a bar added without a colour
}  // namespace DesignColour

enum class DesignKind {
    Picture,
    PictureButton,
    Label,
    ShadowLabel,
    LinkLabel,
    TextField,
    DateField,
    PickList,
    WholeSpinField,
    DecimalSpinField,
    // Built by the window that owns them.
    FadingLine,
    Chart,
    SummaryField,
};

// A text field's flat and focused backgrounds and its behaviour.
struct FieldLook {
    QRgb colorFlat = DesignColour::kWhite;
    QRgb colorFocused = DesignColour::kWhite;
    bool readOnly = false;
    bool dragAutomatic = false;
    bool upperCase = false;
};

// A spin field's range, step and start value (written back as its text).
struct SpinRange {
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    double startValue = 0;
};

struct DesignRow {
    const char* name = nullptr;
    DesignKind kind = DesignKind::Label;
    QRect box{};
    DesignFont font{};
    QRgb colour = 0;                // text colour (paintsTextColour); 0 keeps the window's
    const char* text = "";          // caption or start text
    const char* picture = nullptr;  // a picture's resource
    QSize pictureSize{};            // a picture's own size
    bool centred = false;           // a picture drawn centred in its box
    const char* buddy = nullptr;    // the field a caption names, for screen readers,
                                    // which say the field's name for the caption
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    FieldLook field{};
    SpinRange spin{};
    std::span<const char* const> items{};  // a pick list's
    int itemHeight = 0;
    const char* target = nullptr;  // a link's target
    QRgb hoverColour = 0;          // a link's colour under the pointer, underlined
    QRgb shadowColour = 0;
    int shadowSize = 0;
};

// Whether a control of `kind` paints a row's colour as the colour of its
// text. On a row of any other kind a colour would change nothing on screen,
// so the tables refuse it at compile time (paintsEveryColour).
constexpr bool paintsTextColour(DesignKind kind) {
    switch (kind) {
        case DesignKind::Label:
        case DesignKind::ShadowLabel:
        case DesignKind::LinkLabel:
        case DesignKind::TextField:
        case DesignKind::DateField:
        case DesignKind::WholeSpinField:
        case DesignKind::DecimalSpinField:
        case DesignKind::FadingLine:
            return true;
        case DesignKind::Picture:
        case DesignKind::PictureButton:
        case DesignKind::PickList:
        case DesignKind::Chart:
        case DesignKind::SummaryField:
            return false;
    }
    return false;
}

constexpr bool paintsEveryColour(std::span<const DesignRow> rows) {
    for (const DesignRow& row : rows) {
        if (row.colour != 0 && !paintsTextColour(row.kind)) {
            return false;
        }
    }
    return true;
}

// The product's title, which the main window and the about box draw alike:
// white Bookman Old Style bold, 64 px, over a shadow 3 px right and down.
constexpr DesignRow shadowTitle(const char* name, QRect box, const char* caption) {
    return {.name = name,
            .kind = DesignKind::ShadowLabel,
            .box = box,
            .font = {"Bookman Old Style", 64, true},
            .colour = DesignColour::kWhite,
            .text = caption,
            .shadowColour = DesignColour::kShadowGrey,
            .shadowSize = 3};
}

// The alignments both windows give their captions.
namespace DesignAlignment {
inline constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kCentredAtTop = Qt::AlignHCenter | Qt::AlignTop;
}  // namespace DesignAlignment

// Rows of the kinds both windows hold.
constexpr DesignRow pictureRow(const char* name, QRect box, const char* resource, QSize size,
                               bool centred = false) {
    return {.name = name,
            .kind = DesignKind::Picture,
            .box = box,
            .picture = resource,
            .pictureSize = size,
            .centred = centred};
}

constexpr DesignRow labelRow(const char* name, QRect box, DesignFont font, QRgb colour,
                             Qt::Alignment alignment, const char* caption) {
    return {.name = name,
            .kind = DesignKind::Label,
            .box = box,
            .font = font,
            .colour = colour,
            .text = caption,
            .alignment = alignment};
}

// A link lights up pale yellow and underlined under the pointer.
constexpr DesignRow linkRow(const char* name, QRect box, DesignFont font, QRgb colour,
                            Qt::Alignment alignment, const char* caption, const char* target,
                            const char* accessibleName) {
    return {.name = name,
            .kind = DesignKind::LinkLabel,
            .box = box,
            .font = font,
            .colour = colour,
            .text = caption,
            .accessibleName = accessibleName,
            .alignment = alignment,
            .target = target,
            .hoverColour = DesignColour::kPaleYellow};
}

}  // namespace kalimbra
