// A flat spin field for a whole or a decimal number: the keystroke filter
// (digits, '+', '-', the decimal separator and control keys other than Enter;
// anything else beeps), the Up and Down keys and two small arrow buttons side
// by side at the right end (up on the left) that add or subtract the step,
// bring the result within the range and write it back, repeating after 400 ms
// then every 100 ms while held; leaving the field puts a number outside the
// range back to the nearest bound. A text that is not a number stays as it is.
#pragma once

#include "assessment/number_text.h"
#include "components/flat_line_edit.h"
#include "components/regional_settings.h"

namespace kalimbra {

class SpinField : public FlatLineEdit {
    Q_OBJECT

public:
    enum class Kind { Whole, Decimal };

    SpinField(Kind kind, const RegionalSettings& settings, QWidget* parent = nullptr);

    void setRange(Extended minimum, Extended maximum);
    Extended minimum() const;
    Extended maximum() const;
    void setStep(Extended step);
    Extended step() const;

    // The text read as a number; the minimum when it is not one.
    Extended currentValue() const;

    void stepUp();
    void stepDown();
};

}  // namespace kalimbra
