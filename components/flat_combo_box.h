// The owner-drawn pick list: choose from the list only, no typing; a white
// background and a white arrow button with a black arrow; fixed item height.
#pragma once

#include <QComboBox>

namespace kalimbra {

class FlatComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FlatComboBox(QWidget* parent = nullptr);

    void setItemHeight(int pixels);
    // The selected item's text; empty when no item is selected.
    QString selectedText() const;
    // No item selected: the field shows nothing.
    void clearSelection();
};

}  // namespace kalimbra
