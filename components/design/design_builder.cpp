// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/design/design_builder.h"

#include <QLabel>
#include <QPalette>
#include <cstring>
#include <utility>

#include "components/design/design_font.h"
#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_combo_box.h"
#include "components/fields/spin_field.h"
#include "components/labels/link_label.h"
#include "components/labels/shadow_label.h"
#include "components/pictures/picture_button.h"
#include "components/pictures/svg_picture.h"
#include "components/texts/regional_settings.h"
#include "components/texts/spin_value.h"

namespace kalimbra {

namespace {

using Kind = DesignKind;

// A null pointer gives a null QString, so optional strings of a row can pass through here
// unchecked.
QString textOf(const char* text) {
    return QString::fromUtf8(text);
}

SvgPicture* createPicture(const DesignRow& row, QWidget* window) {
    auto* picture = new SvgPicture(textOf(row.picture), row.pictureSize, window);
    picture->setCentred(row.centred);
    return picture;
}

// Plain text is set before the caption, because QLabel by default guesses the format and would
// take a caption that looks like markup for rich text.
QLabel* createLabel(const DesignRow& row, QWidget* window) {
    auto* label = new QLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setText(textOf(row.text));
    label->setAlignment(row.alignment);
    return label;
}

ShadowLabel* createShadowLabel(const DesignRow& row, QWidget* window) {
    auto* label = new ShadowLabel(window);
    label->setText(textOf(row.text));
    label->setColour(QColor::fromRgba(row.colour));
    label->setShadow(QColor::fromRgba(row.shadowColour), row.shadowSize);
    return label;
}

LinkLabel* createLinkLabel(const DesignRow& row, QWidget* window) {
    auto* link = new LinkLabel(window);
    link->setText(textOf(row.text));
    link->setTarget(textOf(row.target));
    link->setColour(QColor::fromRgba(row.colour));
    // The hover font is the row's own font plus the underline. It is made without the null check
    // of applyCommonSettings, so a link's row has to name a family and a size.
    QFont hoverFont = fontOf(row.font);
    hoverFont.setUnderline(true);
    link->setHoverFont(hoverFont, QColor::fromRgba(row.hoverColour));
    link->setAlignment(row.alignment);
    return link;
}

// Shared by the text, date and spin fields, which all pass as FlatLineEdit.
void configureField(FlatLineEdit* field, const FieldLook& look) {
    field->setColors(QColor::fromRgba(look.colorFlat), QColor::fromRgba(look.colorFocused));
    field->setReadOnly(look.readOnly);
    field->setDragModeAutomatic(look.dragAutomatic);
    field->setUpperCase(look.upperCase);
    // A read-only field shows the arrow in place of a line edit's usual text cursor.
    if (look.readOnly) {
        field->setCursor(Qt::ArrowCursor);
    }
}

FlatLineEdit* createTextField(const DesignRow& row, QWidget* window) {
    auto* field = new FlatLineEdit(window);
    configureField(field, row.field);
    field->setText(textOf(row.text));
    return field;
}

// The row's `text` is not read here: a start text given to a date row has no effect.
DateMaskEdit* createDateField(const DesignRow& row, QWidget* window,
                              const RegionalSettings* settings) {
    // `settings` is null when the window was built through the overload without them. The
    // assertion is compiled out of release builds, so a table with date or number rows must go
    // through the other overload.
    Q_ASSERT_X(settings != nullptr, "buildDesign", "a date field needs the regional settings");
    auto* field = new DateMaskEdit(settings->dateSeparator, window);
    configureField(field, row.field);
    return field;
}

// Serves both spin kinds. The start text comes from `spin.startValue`, not from the row's `text`,
// through the same function that callers use to learn what the field shows at first.
SpinField* createSpinField(const DesignRow& row, QWidget* window,
                           const RegionalSettings* settings) {
    Q_ASSERT_X(settings != nullptr, "buildDesign", "a number field needs the regional settings");
    const bool whole = row.kind == Kind::WholeSpinField;
    auto* field =
        new SpinField(whole ? SpinField::Kind::Whole : SpinField::Kind::Decimal, *settings, window);
    configureField(field, row.field);
    field->setRange(row.spin.minimum, row.spin.maximum);
    field->setStep(row.spin.step);
    field->setText(numberFieldStartText(row, *settings));
    return field;
}

FlatComboBox* createPickList(const DesignRow& row, QWidget* window) {
    auto* list = new FlatComboBox(window);
    QStringList items;
    for (const char* item : row.items) {
        items << textOf(item);
    }
    list->addItems(items);
    list->setItemHeight(row.itemHeight);
    list->clearSelection();
    return list;
}

QWidget* createControl(const DesignRow& row, QWidget* window, const RegionalSettings* settings,
                       const OwnControlMaker& makeOwnControl) {
    // The switch has no default, so that a compiler can warn when a new DesignKind is left out.
    switch (row.kind) {
        case Kind::Picture:
            return createPicture(row, window);
        case Kind::PictureButton:
            return new PictureButton(textOf(row.picture), row.pictureSize, window);
        case Kind::Label:
            return createLabel(row, window);
        case Kind::ShadowLabel:
            return createShadowLabel(row, window);
        case Kind::LinkLabel:
            return createLinkLabel(row, window);
        case Kind::TextField:
            return createTextField(row, window);
        case Kind::DateField:
            return createDateField(row, window, settings);
        case Kind::PickList:
            return createPickList(row, window);
        case Kind::WholeSpinField:
        case Kind::DecimalSpinField:
            return createSpinField(row, window, settings);
        case Kind::FadingLine:
        case Kind::Chart:
        case Kind::SummaryField:
            break;
    }
    // Reached only for the kinds that break above, so a table without them never calls the maker.
    // For them it must return a control, which applyCommonSettings then names and places like the
    // others.
    return makeOwnControl(row, window);
}

// In the palette role that the control paints its text with; the shadowed
// label, the link and the fading line take their colour when they are made.
void applyTextColour(QWidget* control, const DesignRow& row) {
    // QLabel paints its text with WindowText, a line edit with Text. Kinds that reach the default
    // keep their palette untouched.
    QPalette::ColorRole role = QPalette::WindowText;
    switch (row.kind) {
        case Kind::Label:
            break;
        case Kind::TextField:
        case Kind::DateField:
        case Kind::WholeSpinField:
        case Kind::DecimalSpinField:
            role = QPalette::Text;
            break;
        default:
            return;
    }
    // Starting from the control's present palette changes the one role and keeps the others, such
    // as backgrounds.
    QPalette palette = control->palette();
    palette.setColor(role, QColor::fromRgba(row.colour));
    control->setPalette(palette);
}

void applyCommonSettings(QWidget* control, const DesignRow& row) {
    Q_ASSERT_X(control != nullptr, "buildDesign", row.name);
    control->setObjectName(textOf(row.name));
    control->setGeometry(row.box);
    // Without a family the row's size and weight are ignored too, and the control keeps the font
    // it has.
    if (row.font.family != nullptr) {
        control->setFont(fontOf(row.font));
    }
    // Zero can mean "no colour" because the design's colours are opaque: black is 0xFF000000, not
    // 0.
    if (row.colour != 0) {
        applyTextColour(control, row);
    }
    if (row.accessibleName != nullptr) {
        control->setAccessibleName(textOf(row.accessibleName));
    }
    if (row.accessibleDescription != nullptr) {
        control->setAccessibleDescription(textOf(row.accessibleDescription));
    }
}

// A screen reader says a field by the caption that labels it, so the caption
// speaks as the field's own name does, unit included ("Taille en
// centimètres" where it shows "Taille").
void nameAfterBuddy(QLabel* caption, QWidget* field) {
    // Runs once both controls have their common settings, so the field's name is already there and
    // replaces any accessible name from the caption's own row.
    caption->setBuddy(field);
    if (!field->accessibleName().isEmpty()) {
        caption->setAccessibleName(field->accessibleName());
    }
}

// Works in two passes, because a caption may stand before its field in the table: with the caption
// in row 3 and its field in row 8, the field does not exist yet when the caption is made. Creation
// follows the table, since a later child lies above an earlier one.
BuiltDesign buildRows(QWidget* window, std::span<const DesignRow> rows,
                      const OwnControlMaker& makeOwnControl, const RegionalSettings* settings) {
    std::vector<QWidget*> controls;
    controls.reserve(rows.size());
    for (const DesignRow& row : rows) {
        QWidget* control = createControl(row, window, settings, makeOwnControl);
        applyCommonSettings(control, row);
        controls.push_back(control);
    }
    // The vector is copied, not moved, because the loop below still reads `controls`.
    BuiltDesign built(rows, controls);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].buddy != nullptr) {
            // The cast gives null for a control that is not a QLabel, and nameAfterBuddy does not
            // check it, so only such rows may name a buddy.
            nameAfterBuddy(qobject_cast<QLabel*>(controls[i]), built.control(rows[i].buddy));
        }
    }
    return built;
}

}  // namespace

QFont fontOf(const DesignFont& font) {
    return designFont(font.family, font.size, font.bold);
}

// Any kind other than WholeSpinField is written as a decimal.
QString numberFieldStartText(const DesignRow& row, const RegionalSettings& settings) {
    const Extended value = row.spin.startValue;
    return row.kind == Kind::WholeSpinField ? writeWholeFieldValue(value)
                                            : writeDecimalFieldValue(value, settings);
}

// Row i and control i belong together, so both must have the same length and order. The rows are
// only viewed, so the table must outlive this object.
BuiltDesign::BuiltDesign(std::span<const DesignRow> rows, std::vector<QWidget*> controls)
    : m_rows(rows), m_controls(std::move(controls)) {}

// Compares the characters, not the pointers, and the first match wins if a name occurs twice.
// qFatal ends the program, so no null is ever returned.
QWidget* BuiltDesign::control(const char* name) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (std::strcmp(m_rows[i].name, name) == 0) {
            return m_controls[i];
        }
    }
    qFatal("No control of the design is named %s", name);
}

// Links neighbours in sequence: A, B, C gives A to B, then B to C. Fewer than two names change
// nothing.
void BuiltDesign::setTabOrder(std::span<const char* const> names) const {
    for (std::size_t i = 1; i < names.size(); ++i) {
        QWidget::setTabOrder(control(names[i - 1]), control(names[i]));
    }
}

BuiltDesign buildDesign(QWidget* window, std::span<const DesignRow> rows,
                        const OwnControlMaker& makeOwnControl, const RegionalSettings& settings) {
    return buildRows(window, rows, makeOwnControl, &settings);
}

BuiltDesign buildDesign(QWidget* window, std::span<const DesignRow> rows,
                        const OwnControlMaker& makeOwnControl) {
    return buildRows(window, rows, makeOwnControl, nullptr);
}

}  // namespace kalimbra
