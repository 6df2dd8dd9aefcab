/*
 * Turns the rows of aboutBoxDesign() into child widgets of the box, one widget per row and in
 * table order, so that a later control lies above an earlier one. A creator chosen by the row's
 * kind sets what is special to that kind; the loop in buildAboutBoxDesign() then applies what the
 * kinds share: object name, geometry, font and accessible name. The clock goes only to the fading
 * line.
 */
#include "about/propos_builder.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "about/propos_design.h"
#include "components/design_font.h"
#include "components/link_label.h"
#include "components/shadow_label.h"
#include "components/svg_picture.h"

namespace kalimbra {

namespace {

using Kind = AboutControlKind;

QString textOf(const char* text) {
    return QString::fromUtf8(text);
}

QFont fontOf(const AboutFont& design) {
    return designFont(design.family, design.pixelSize, design.bold);
}

SvgPicture* createPicture(const AboutControl& row, QWidget* box) {
    auto* picture = new SvgPicture(textOf(row.text), row.pictureSize, box);
    picture->setCentred(row.centred);
    return picture;
}

QLabel* createLabel(const AboutControl& row, QWidget* box) {
    auto* label = new QLabel(textOf(row.text), box);
    label->setAlignment(row.alignment);
    // QLabel's default format guesses whether a text is rich text; plain text shows the caption
    // exactly as the table has it.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(row.colour));
    label->setPalette(palette);
    return label;
}

TextFader* createFadingLine(const AboutControl& row, QWidget* box, const TextFader::Clock& clock) {
    auto* fader = new TextFader(clock, box);
    QStringList lines;
    for (const char* line : aboutQualifications()) {
        lines << textOf(line);
    }
    fader->setLines(lines);
    fader->setTiming(kAboutFaderTiming);
    fader->setColour(QColor::fromRgba(row.colour));
    return fader;
}

// The hover font is an underlined copy of the row's font, set here because the shared loop sets
// only the normal one. A link row therefore needs a font family.
LinkLabel* createLinkLabel(const AboutControl& row, QWidget* box) {
    auto* link = new LinkLabel(box);
    link->setText(textOf(row.text));
    link->setTarget(textOf(row.target));
    link->setColour(QColor::fromRgba(row.colour));
    QFont hoverFont = fontOf(row.font);
    hoverFont.setUnderline(true);
    link->setHoverFont(hoverFont, QColor::fromRgba(row.hoverColour));
    link->setAlignment(row.alignment);
    return link;
}

ShadowLabel* createShadowLabel(const AboutControl& row, QWidget* box) {
    auto* label = new ShadowLabel(box);
    label->setText(textOf(row.text));
    label->setColour(QColor::fromRgba(row.colour));
    label->setShadow(QColor::fromRgba(row.shadowColour), row.shadowSize);
    return label;
}

// The switch has no default, so a compiler that checks enum switches can report a kind without a
// case. A new kind needs its case here before a row uses it, since the caller works on the result
// at once.
QWidget* createControl(const AboutControl& row, QWidget* box, const TextFader::Clock& clock) {
    switch (row.kind) {
        case Kind::Picture:
            return createPicture(row, box);
        case Kind::Label:
            return createLabel(row, box);
        case Kind::FadingLine:
            return createFadingLine(row, box, clock);
        case Kind::LinkLabel:
            return createLinkLabel(row, box);
        case Kind::ShadowLabel:
            return createShadowLabel(row, box);
    }
    return nullptr;
}

}  // namespace

void buildAboutBoxDesign(QWidget* box, const TextFader::Clock& clock) {
    for (const AboutControl& row : aboutBoxDesign()) {
        QWidget* control = createControl(row, box, clock);
        // The form looks up "Image1" by this name among its direct children to cut its shape, so
        // the row's name and the box as parent both matter.
        control->setObjectName(textOf(row.name));
        control->setGeometry(row.box);
        // Picture rows name no font family and keep the font they have.
        if (row.font.family != nullptr) {
            control->setFont(fontOf(row.font));
        }
        if (row.accessibleName != nullptr) {
            control->setAccessibleName(textOf(row.accessibleName));
        }
    }
}

}  // namespace kalimbra
