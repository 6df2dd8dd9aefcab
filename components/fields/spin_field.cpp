// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fields/spin_field.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <tuple>

#include "components/texts/spin_value.h"

namespace kalimbra {

namespace {

// One of the two small flat arrow buttons: the field's background, a border
// line on its left and a black arrow, darker while held down.
class ArrowButton final : public QAbstractButton {
public:
    // The field is the button's Qt parent, which owns and deletes it, and also the source of its
    // background colour in paintEvent().
    ArrowButton(bool up, FlatLineEdit* field) : QAbstractButton(field), m_up(up), m_field(field) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor border = QColor::fromRgb(FlatLineEdit::kBorderColour);
        painter.fillRect(rect(), isDown() ? border.lighter(140) : m_field->currentBackground());
        painter.fillRect(QRect(0, 0, 1, height()), border);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? QColor(Qt::black) : border);
        painter.drawPath(arrow());
    }

private:
    // A triangle 7 pixels wide and 4 high, centred right of the border line.
    QPainterPath arrow() const {
        // Column 0 holds the border line, so the arrow is centred in the columns after it: at a
        // width of 12 they span x = 1 to 12, the centre is 6.5 and the base runs from 3 to 10.
        const QPointF centre((width() + 1) / 2.0, height() / 2.0);
        // y grows downwards, so -2 puts the point of the up arrow above the centre and its base
        // below; 2 turns the triangle over.
        const qreal tip = m_up ? -2 : 2;
        QPainterPath path;
        path.moveTo(centre.x() - 3.5, centre.y() - tip);
        path.lineTo(centre.x() + 3.5, centre.y() - tip);
        path.lineTo(centre.x(), centre.y() + tip);
        path.closeSubpath();
        return path;
    }

    bool m_up;
    FlatLineEdit* m_field;
};

constexpr int kBorderWidth = 1;
// The angle of one notch of a mouse wheel, in eighths of a degree.

}  // namespace

SpinField::SpinField(Kind kind, const RegionalSettings& settings, QWidget* parent)
    : FlatLineEdit(parent), m_kind(kind), m_settings(settings) {
    // Text composed by an input method does not arrive as key presses, so it would bypass the
    // filter in keyPressEvent().
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_upButton = addArrowButton(true);
    m_downButton = addArrowButton(false);
    // The right margin is 1 + 2 * 12 = 25 pixels, which keeps the text clear of both buttons.
    setTextMargins(kBorderWidth, kBorderWidth, kBorderWidth + 2 * kArrowButtonWidth, kBorderWidth);
    placeArrowButtons();
}

SpinField::Kind SpinField::kind() const {
    return m_kind;
}

void SpinField::setRange(Extended minimum, Extended maximum) {
    // Bounds given in the wrong order are swapped, so setRange(10, 2) means 2 to 10. This keeps
    // the minimum at or below the maximum, as std::clamp requires in bounded(). The text is not
    // brought into the new range here.
    std::tie(m_minimum, m_maximum) = std::minmax(minimum, maximum);
}

Extended SpinField::minimum() const {
    return m_minimum;
}

Extended SpinField::maximum() const {
    return m_maximum;
}

void SpinField::setStep(Extended step) {
    m_step = step;
}

Extended SpinField::step() const {
    return m_step;
}

Extended SpinField::currentValue() const {
    return readValue().value_or(m_minimum);
}

void SpinField::stepUp() {
    stepBy(m_step);
}

void SpinField::stepDown() {
    stepBy(-m_step);
}

// The order of the tests matters. A read-only field hands every key to the base class, Enter
// included. The keypad's decimal key is handled before the character filter, which would refuse a
// '.' where the regional separator is ','.
void SpinField::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        FlatLineEdit::keyPressEvent(event);
    } else if (isEnterKey(*event)) {
        rejectKey();
    } else if (event->key() == Qt::Key_Up) {
        stepUp();
    } else if (event->key() == Qt::Key_Down) {
        stepDown();
    } else if (isKeypadDecimalKey(*event)) {
        typeDecimalSeparator(*event);
    } else if (isCharacterKey(*event) && !isNumberText(event->text())) {
        rejectKey();
    } else {
        FlatLineEdit::keyPressEvent(event);
    }
}

void SpinField::focusOutEvent(QFocusEvent* event) {
    FlatLineEdit::focusOutEvent(event);
    if (isWindowFocusChange(event->reason()) || isReadOnly()) {
        return;
    }
    const std::optional<Extended> value = readValue();
    // The text is rewritten only when its number changes, so a number within the range keeps the
    // form in which it was typed. With the range 0 to 100, 250 becomes 100 and 42 is left alone.
    if (value && bounded(*value) != *value) {
        writeValue(bounded(*value));
    }
}

void SpinField::resizeEvent(QResizeEvent* event) {
    FlatLineEdit::resizeEvent(event);
    placeArrowButtons();
}

void SpinField::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // Fine-grained wheels send fractions of a notch, which add up here until they make a whole one
    // (120). Three turns of 50 give 150: one step, with 30 kept for later. Division truncates
    // towards zero, so -150 likewise gives -1 and keeps -30.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        stepBy(notches * m_step);
    }
    // A turn too small for a step is accepted too, so that the parent does not scroll meanwhile.
    event->accept();
}

// The keypad's decimal key, '.' or ',' by the keyboard layout, whatever the
// regional settings.
bool SpinField::isKeypadDecimalKey(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma) && isCharacterKey(event);
}

// The keystroke as if it had typed the regional decimal separator.
void SpinField::typeDecimalSeparator(QKeyEvent& event) {
    // The copy differs from the keystroke only in its text. It goes straight to the base class,
    // and its accepted state is copied back because Qt looks at the original event to decide
    // whether the parent gets the key.
    QKeyEvent separator(event.type(), event.key(), event.modifiers(),
                        QString(m_settings.decimalSeparator), event.isAutoRepeat(), event.count());
    FlatLineEdit::keyPressEvent(&separator);
    event.setAccepted(separator.isAccepted());
}

std::optional<Extended> SpinField::readValue() const {
    return m_kind == Kind::Whole ? readWholeFieldValue(text())
                                 : readDecimalFieldValue(text(), m_settings);
}

void SpinField::writeValue(Extended value) {
    setText(m_kind == Kind::Whole ? writeWholeFieldValue(value)
                                  : writeDecimalFieldValue(value, m_settings));
}

Extended SpinField::bounded(Extended value) const {
    return std::clamp(value, m_minimum, m_maximum);
}

void SpinField::stepBy(Extended delta) {
    // The arrow buttons, the wheel and direct calls to stepUp() and stepDown() all come through
    // here, so this one test covers them.
    if (isReadOnly() || !isEnabled()) {
        return;
    }
    // The step is added before the result is bounded: with the range 0 to 100 and the step 1, a
    // typed 250 stepped down gives 249, then 100. A text that is not a number counts as the
    // minimum, so stepping up from it gives 1.
    writeValue(bounded(currentValue() + delta));
}

// Tests the characters only, not their order: "1-+" passes, and readValue() decides later whether
// the text is a number. Only the ASCII digits count as digits.
bool SpinField::isNumberText(const QString& typed) const {
    for (const QChar c : typed) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('+') && c != QLatin1Char('-') &&
            c != m_settings.decimalSeparator) {
            return false;
        }
    }
    return true;
}

QAbstractButton* SpinField::addArrowButton(bool up) {
    auto* button = new ArrowButton(up, this);
    button->setObjectName(up ? QStringLiteral("upButton") : QStringLiteral("downButton"));
    button->setAccessibleName(up ? QStringLiteral("Augmenter") : QStringLiteral("Diminuer"));
    // Pressing a button must leave the focus in the field; otherwise focusOutEvent() would run at
    // each use of an arrow.
    button->setFocusPolicy(Qt::NoFocus);
    // Without a cursor of its own, the button would show the text cursor inherited from the line
    // edit.
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    // pressed() comes at the press and again at every repeat.
    connect(button, &QAbstractButton::pressed, this,
            up ? &SpinField::stepUp : &SpinField::stepDown);
    return button;
}

void SpinField::placeArrowButtons() {
    // A field less than two pixels high would otherwise give a negative height.
    const int buttonHeight = std::max(0, height() - 2 * kBorderWidth);
    const int right = width() - kBorderWidth;
    // In a field 100 pixels wide, the down button starts at x = 87 and the up button at x = 75,
    // leaving the last column to the border.
    m_downButton->setGeometry(right - kArrowButtonWidth, kBorderWidth, kArrowButtonWidth,
                              buttonHeight);
    m_upButton->setGeometry(right - 2 * kArrowButtonWidth, kBorderWidth, kArrowButtonWidth,
                            buttonHeight);
}

}  // namespace kalimbra
