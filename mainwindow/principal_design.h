// Unit Principal: the main window TForm1, its design and its handlers. It may
// use the components, the chart and the assessment.
//
// This header: the main window's design as one table, every control with its
// kind, box, font, colours, text and settings, in stacking order (the first row
// lies at the bottom). The design builder creates the controls from it; the
// design test walks the same rows.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <span>

namespace kalimbra {

enum class ControlKind {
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
    Chart,
    SummaryField,
};

struct FontSpec {
    const char* family = nullptr;  // none: the window's field font
    int pixelSize = 0;
    bool bold = false;
};

struct ControlRow {
    const char* name = nullptr;
    ControlKind kind = ControlKind::Label;
    QRect box{};
    const char* text = "";  // caption, start text, or the picture's resource
    FontSpec font{};
    QRgb colour = 0;  // text colour; 0 keeps the window's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSize pictureSize{};  // a picture's own size
    QRgb colorFlat = 0xFFFFFFFF;
    QRgb colorFocused = 0xFFFFFFFF;
    bool readOnly = false;
    bool dragAutomatic = false;
    bool upperCase = false;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    const char* target = nullptr;  // a link's target
    QRgb hoverColour = 0;          // a link's colour under the pointer, underlined
    QRgb shadowColour = 0;
    int shadowSize = 0;
    int itemHeight = 0;
    double startValue = 0;  // a number field's value, written back as its text
    const char* accessibleName = nullptr;
    const char* buddy = nullptr;  // the field a caption names, for screen readers
};

// The window's client size and its default field font.
inline constexpr QSize kMainWindowSize{633, 472};
inline constexpr FontSpec kFieldFont{"MS Sans Serif", 11, false};

std::span<const ControlRow> mainWindowDesign();
// Object names in tab order; the first, the chart, is not a tab stop.
std::span<const char* const> mainWindowTabOrder();

}  // namespace kalimbra
