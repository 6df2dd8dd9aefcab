// A flat text field: a thin border in 8623776 (RGB 160, 150, 131) around a
// plain background, with no 3D edge. It shows its focused colour while it has
// the keyboard focus or while the mouse hovers over it, its flat colour
// otherwise. Entered with the keyboard, it selects its whole text.
#pragma once

#include <QColor>
#include <QLineEdit>

namespace kalimbra {

class FlatLineEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr QRgb kBorderColour = 0xFFA09683;  // RGB 160, 150, 131

    explicit FlatLineEdit(QWidget* parent = nullptr);

    void setColors(const QColor& flat, const QColor& focused);
    QColor colorFlat() const;
    QColor colorFocused() const;
    // The background as it is painted now: focused colour or flat colour.
    QColor currentBackground() const;

    // Letters become capitals as they are entered, typed or pasted.
    void setUpperCase(bool upperCase);
    bool isUpperCase() const;

    // A left press neither focuses nor selects: it shows the no-drop cursor
    // until the button is released, then nothing happens. The keyboard still
    // reaches the field.
    void setDragModeAutomatic(bool automatic);
    bool isDragModeAutomatic() const;
};

}  // namespace kalimbra
