/*
 * Turns the rows of the main window's design table into child widgets of a form. The row's kind
 * picks the function that makes the control and sets what is peculiar to it; a common step then
 * gives it its name, place, font, colour and accessible name. Buddies and the tab order refer to
 * controls by object name, so they are joined in later passes, once all rows are built and named.
 * The form is the Qt parent of the controls and so deletes them.
 */
#include "mainwindow/design_builder.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "assessment/compute.h"
#include "chart/chart_widget.h"
#include "components/date_mask_edit.h"
#include "components/design_font.h"
#include "components/flat_combo_box.h"
#include "components/link_label.h"
#include "components/picture_button.h"
#include "components/regional_settings.h"
#include "components/shadow_label.h"
#include "components/spin_field.h"
#include "components/spin_value.h"
#include "components/svg_picture.h"
#include "mainwindow/principal_design.h"
#include "mainwindow/summary_field.h"

namespace kalimbra {

namespace {

using Kind = ControlKind;

QString textOf(const char* text) {
    // A null pointer gives a null string, so a row without a text needs no test of its own.
    return QString::fromUtf8(text);
}

QFont fontOf(const FontSpec& font) {
    return designFont(font.family, font.pixelSize, font.bold);
}

QLabel* createLabel(const ControlRow& row, QWidget* form) {
    auto* label = new QLabel(textOf(row.text), form);
    label->setAlignment(row.alignment);
    return label;
}

ShadowLabel* createShadowLabel(const ControlRow& row, QWidget* form) {
    auto* label = new ShadowLabel(form);
    label->setText(textOf(row.text));
    label->setColour(QColor(row.colour));
    label->setShadow(QColor(row.shadowColour), row.shadowSize);
    return label;
}

LinkLabel* createLinkLabel(const ControlRow& row, QWidget* form) {
    auto* link = new LinkLabel(form);
    link->setText(textOf(row.text));
    link->setTarget(textOf(row.target));
    link->setColour(QColor(row.colour));
    // Only the hover font is made here, the row's font underlined; the link's normal font comes
    // from applyCommonSettings.
    QFont hoverFont = fontOf(row.font);
    hoverFont.setUnderline(true);
    link->setHoverFont(hoverFont, QColor(row.hoverColour));
    link->setAlignment(row.alignment);
    return link;
}

// Shared by the text, date and spin fields, so a setting added here reaches all three.
void configureField(FlatLineEdit* field, const ControlRow& row) {
    field->setColors(QColor(row.colorFlat), QColor(row.colorFocused));
    field->setReadOnly(row.readOnly);
    field->setDragModeAutomatic(row.dragAutomatic);
    field->setUpperCase(row.upperCase);
    if (row.readOnly) {
        field->setCursor(Qt::ArrowCursor);
    }
}

FlatLineEdit* createTextField(const ControlRow& row, QWidget* form) {
    auto* field = new FlatLineEdit(form);
    configureField(field, row);
    field->setText(textOf(row.text));
    return field;
}

// Unlike createTextField, this does not write the row's text; TForm1::FormCreate fills in the
// dates.
DateMaskEdit* createDateField(const ControlRow& row, QWidget* form,
                              const RegionalSettings& settings) {
    auto* field = new DateMaskEdit(settings.dateSeparator, form);
    configureField(field, row);
    return field;
}

SpinField* createSpinField(const ControlRow& row, QWidget* form, const RegionalSettings& settings) {
    const bool whole = row.kind == Kind::WholeSpinField;
    auto* field =
        new SpinField(whole ? SpinField::Kind::Whole : SpinField::Kind::Decimal, settings, form);
    configureField(field, row);
    field->setRange(row.minimum, row.maximum);
    field->setStep(row.step);
    const Extended value = row.startValue;
    // Only the decimal form is written by the regional settings; a whole number needs none.
    field->setText(whole ? writeWholeFieldValue(value) : writeDecimalFieldValue(value, settings));
    return field;
}

FlatComboBox* createPickList(const ControlRow& row, QWidget* form) {
    auto* list = new FlatComboBox(form);
    // The order matters: TForm1::FormCreate selects index 0, which is the first of these two.
    list->addItems({textOf(kMaleSex), textOf(kFemaleSex)});
    list->setItemHeight(row.itemHeight);
    // Done once the items are in, so that the list starts with nothing chosen.
    list->clearSelection();
    return list;
}

SummaryField* createSummaryField(const ControlRow& row, QWidget* form) {
    auto* field = new SummaryField(form);
    field->setSummary(textOf(row.text));
    return field;
}

QWidget* createControl(const ControlRow& row, QWidget* form, const RegionalSettings& settings,
                       BarSeries* series) {
    // Each kind used in the design needs a case here, because applyCommonSettings uses the control
    // without testing it for null.
    switch (row.kind) {
        case Kind::Picture:
            return new SvgPicture(textOf(row.text), row.pictureSize, form);
        case Kind::PictureButton:
            return new PictureButton(textOf(row.text), row.pictureSize, form);
        case Kind::Label:
            return createLabel(row, form);
        case Kind::ShadowLabel:
            return createShadowLabel(row, form);
        case Kind::LinkLabel:
            return createLinkLabel(row, form);
        case Kind::TextField:
            return createTextField(row, form);
        case Kind::DateField:
            return createDateField(row, form, settings);
        case Kind::PickList:
            return createPickList(row, form);
        case Kind::WholeSpinField:
        case Kind::DecimalSpinField:
            return createSpinField(row, form, settings);
        case Kind::Chart:
            return new ChartWidget(series, form);
        case Kind::SummaryField:
            return createSummaryField(row, form);
    }
    return nullptr;
}

void applyCommonSettings(QWidget* control, const ControlRow& row) {
    // The name is the key by which the buddy and tab order passes find the control, so it must be
    // unique within the form.
    control->setObjectName(textOf(row.name));
    control->setGeometry(row.box);
    // A row without a family sets no font, which leaves the control free to inherit the form's.
    if (row.font.family != nullptr) {
        control->setFont(fontOf(row.font));
    }
    // Zero means that the row names no colour, and the palette stays as it is.
    if (row.colour != 0) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, QColor(row.colour));
        control->setPalette(palette);
    }
    if (row.accessibleName != nullptr) {
        control->setAccessibleName(textOf(row.accessibleName));
    }
}

}  // namespace

void buildMainWindowDesign(QWidget* form, const RegionalSettings& settings, BarSeries* series) {
    form->setFont(fontOf(kFieldFont));
    for (const ControlRow& row : mainWindowDesign()) {
        applyCommonSettings(createControl(row, form, settings, series), row);
    }
    for (const ControlRow& row : mainWindowDesign()) {
        if (row.buddy != nullptr) {
            // A row that names a buddy must build a QLabel, and the buddy must be a row too: the
            // label is looked up by that type and used directly.
            form->findChild<QLabel*>(textOf(row.name))
                ->setBuddy(form->findChild<QWidget*>(textOf(row.buddy)));
        }
    }
    const auto order = mainWindowTabOrder();
    // Starts at 1 because each call links a pair: A, B, C gives A to B, then B to C. The pairs go
    // in order, so that each link extends the chain; with fewer than two names nothing is linked.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(form->findChild<QWidget*>(textOf(order[i - 1])),
                             form->findChild<QWidget*>(textOf(order[i])));
    }
}

}  // namespace kalimbra
