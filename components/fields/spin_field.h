// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A flat spin field for a whole or a decimal number: the keystroke filter
// (digits, '+', '-', the decimal separator and control keys other than Enter;
// anything else beeps; the keypad's decimal key types the decimal separator),
// the Up and Down keys and two small arrow buttons side by side at the right
// end (up on the left) that add or subtract the step, bring the result within
// the range and write it back, repeating after 400 ms then every 100 ms while
// held; leaving the field puts a number outside the range back to the nearest
// bound. A text that is not a number stays as it is. The wheel steps too, one
// step a notch, but only while the field has the focus; otherwise the turn
// goes on to the parent. Pasted text is not filtered.
//
// A new field has the range [0, 100] and the step 1: set both.
#pragma once

#include <optional>

#include "assessment/number_text.h"
#include "components/fields/flat_line_edit.h"
#include "components/texts/regional_settings.h"

class QAbstractButton;

namespace kalimbra {

class SpinField : public FlatLineEdit {
    Q_OBJECT

public:
    enum class Kind { Whole, Decimal };

    static constexpr int kArrowButtonWidth = 12;
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    SpinField(Kind kind, const RegionalSettings& settings, QWidget* parent = nullptr);

    Kind kind() const;

    void setRange(Extended minimum, Extended maximum);
    Extended minimum() const;
    Extended maximum() const;
    void setStep(Extended step);
    Extended step() const;

    // The text read as a number; the minimum when it is not one.
    Extended currentValue() const;

    void stepUp();
    void stepDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<Extended> readValue() const;
    void writeValue(Extended value);
    Extended bounded(Extended value) const;
    void stepBy(Extended delta);
    bool isNumberText(const QString& typed) const;
    static bool isKeypadDecimalKey(const QKeyEvent& event);
    void typeDecimalSeparator(QKeyEvent& event);
    QAbstractButton* addArrowButton(bool up);
    void placeArrowButtons();

    Kind m_kind;
    RegionalSettings m_settings;
    Extended m_minimum = 0;
    Extended m_maximum = 100;
    Extended m_step = 1;
    QAbstractButton* m_upButton = nullptr;
    QAbstractButton* m_downButton = nullptr;
    // The part of the wheel's turn not yet a whole notch.
    int m_wheelRemainder = 0;
};

}  // namespace kalimbra
