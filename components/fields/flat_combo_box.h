// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The owner-drawn pick list: choose from the list only, no typing; a white
// background inside the thin flat border of the flat fields, a white arrow
// button with a black arrow at the right end, the text in the widget's font;
// a fixed item height in the popup list. With no item selected it shows
// nothing. The keyboard works as on any combo box; the wheel changes the
// choice only while the list has the focus, and never gives it. The popup
// list is built when it first opens or a screen reader first looks into it.
// A new choice reaches screen readers as a change of the field's text.
#pragma once

#include <QComboBox>
#include <QRgb>

class QAbstractItemView;

namespace kalimbra {

class FlatComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr QRgb kBackgroundColour = 0xFFFFFFFF;  // white

    explicit FlatComboBox(QWidget* parent = nullptr);

    void setItemHeight(int pixels);
    int itemHeight() const;
    // The selected item's text; empty when no item is selected.
    QString selectedText() const;
    // No item selected: the field shows nothing.
    void clearSelection();

    // The arrow button at the right end, inside the border.
    QRect arrowButtonRect() const;

    void showPopup() override;
    bool isListOpen() const;

    // The popup's list, made if it was not, the chosen item selected in it
    // from then on: what a screen reader finds below the pick list.
    QAbstractItemView* choiceList();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class ItemDelegate;

    void prepareList();
    void selectChoiceInList();
    void announceChoice();
    void paintArrow(QPainter& painter, const QRect& button) const;

    ItemDelegate* m_delegate;
    bool m_listPrepared = false;
    bool m_listFollowsChoice = false;
    // The choice a screen reader was last told of.
    QString m_announcedChoice;
};

}  // namespace kalimbra
