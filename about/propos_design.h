// The about box's design as one table: every control with its kind, box,
// font, colours, text and settings, in stacking order (the first row lies at
// the bottom), and the fading line's qualifications. The builder creates the
// controls from it; the design test walks the same rows.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <span>

#include "components/fader_timeline.h"

namespace kalimbra {

enum class AboutControlKind {
    Picture,
    Label,
    FadingLine,
    LinkLabel,
    ShadowLabel,
};

struct AboutFont {
    const char* family = nullptr;
    int pixelSize = 0;
    bool bold = false;
};

struct AboutControl {
    const char* name = nullptr;
    AboutControlKind kind = AboutControlKind::Label;
    QRect box{};
    const char* text = "";  // caption, or the picture's resource
    AboutFont font{};
    QRgb colour = 0;  // text colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QSize pictureSize{};           // a picture's own size
    bool centred = false;          // a picture drawn centred in its box
    const char* target = nullptr;  // a link's target
    QRgb hoverColour = 0;          // a link's colour under the pointer, underlined
    QRgb shadowColour = 0;
    int shadowSize = 0;
    const char* accessibleName = nullptr;
};

inline constexpr QSize kAboutBoxSize{402, 236};
inline constexpr int kAboutCornerEllipse = 85;
// The shape's top-left corner; its bottom-right is the client size.
inline constexpr QPoint kAboutShapeOrigin{3, 2};
inline constexpr FaderTiming kAboutFaderTiming{
    .firstDelay = 5, .fadeDelay = 30, .lineDelay = 1250, .fadeStep = 4};

std::span<const AboutControl> aboutBoxDesign();
// The fading line's lines, in the order they are shown.
std::span<const char* const> aboutQualifications();

}  // namespace kalimbra
