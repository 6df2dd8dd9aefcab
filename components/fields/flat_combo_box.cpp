// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fields/flat_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "components/fields/flat_line_edit.h"

namespace kalimbra {

namespace {

constexpr int kArrowButtonWidth = 15;
constexpr int kTextMargin = 2;

void paintItemText(QPainter& painter, const QRect& box, const QString& text, bool selected,
                   const QPalette& palette) {
    painter.fillRect(box, selected ? palette.color(QPalette::Highlight) : QColor(Qt::white));
    painter.setPen(selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::black));
    painter.drawText(box.adjusted(kTextMargin, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace

// The popup list's items: the combo box's font, one fixed height for all.
class FlatComboBox::ItemDelegate : public QStyledItemDelegate {
public:
    explicit ItemDelegate(QComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setFont(m_combo->font());
        paintItemText(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                      option.state.testFlag(QStyle::State_Selected), option.palette);
        painter->restore();
    }

private:
    QComboBox* m_combo;
    int m_height = 16;
};

FlatComboBox::FlatComboBox(QWidget* parent)
    : QComboBox(parent), m_delegate(new ItemDelegate(this)) {
    setEditable(false);
    // Not Qt::WheelFocus: a wheel turn over the list must not take the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, &FlatComboBox::announceChoice);
}

void FlatComboBox::setItemHeight(int pixels) {
    m_delegate->setHeight(pixels);
    if (m_listPrepared) {
        view()->doItemsLayout();
    }
    update();
}

int FlatComboBox::itemHeight() const {
    return m_delegate->height();
}

QString FlatComboBox::selectedText() const {
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

void FlatComboBox::clearSelection() {
    setCurrentIndex(-1);
}

QRect FlatComboBox::arrowButtonRect() const {
    return {width() - 1 - kArrowButtonWidth, 1, kArrowButtonWidth, height() - 2};
}

// The list drops down below the field when the screen leaves room for it.
void FlatComboBox::showPopup() {
    prepareList();
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    const QRect room = screen()->availableGeometry();
    if (popup->isVisible() && below.y() + popup->height() <= room.bottom() + 1) {
        popup->move(below.x(), below.y());
    }
}

// Every opening goes through showPopup, so a list never prepared was never open.
void FlatComboBox::prepareList() {
    if (m_listPrepared) {
        return;
    }
    setItemDelegate(m_delegate);
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    m_listPrepared = true;
}

bool FlatComboBox::isListOpen() const {
    return m_listPrepared && view()->isVisible();
}

QAbstractItemView* FlatComboBox::choiceList() {
    if (!m_listFollowsChoice) {
        m_listFollowsChoice = true;
        connect(this, &QComboBox::currentIndexChanged, this, &FlatComboBox::selectChoiceInList);
        selectChoiceInList();
    }
    return view();
}

void FlatComboBox::selectChoiceInList() {
    const QModelIndex choice = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(choice, QItemSelectionModel::ClearAndSelect);
}

// Told as an edit of the text with the caret after it, which a screen reader
// says at once for the field with the focus.
void FlatComboBox::announceChoice() {
    const QString choice = selectedText();
    if (!QAccessible::isActive() || choice == m_announcedChoice) {
        m_announcedChoice = choice;
        return;
    }
    QAccessibleTextUpdateEvent edit(this, 0, m_announcedChoice, choice);
    QAccessible::updateAccessibility(&edit);
    QAccessibleTextCursorEvent caret(this, static_cast<int>(choice.size()));
    QAccessible::updateAccessibility(&caret);
    m_announcedChoice = choice;
}

void FlatComboBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackgroundColour));
    paintFlatBorder(painter, rect());

    const QRect button = arrowButtonRect();
    painter.fillRect(QRect(button.left(), button.top(), 1, button.height()),
                     QColor(FlatLineEdit::kBorderColour));
    paintArrow(painter, button.adjusted(1, 0, 0, 0));

    const QRect textBox(2, 2, button.left() - 3, height() - 4);
    const QString text = selectedText();
    if (!text.isEmpty()) {
        painter.setFont(font());
        paintItemText(painter, textBox, text, hasFocus() && !isListOpen(), palette());
    }
}

// Without the focus the turn goes on to the parent, as if the list were not
// there.
void FlatComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// A black arrow pointing down, seven pixels wide and four high.
void FlatComboBox::paintArrow(QPainter& painter, const QRect& button) const {
    const int left = button.left() + (button.width() - 7) / 2;
    const int top = button.top() + (button.height() - 4) / 2;
    for (int row = 0; row < 4; ++row) {
        painter.fillRect(left + row, top + row, 7 - 2 * row, 1, Qt::black);
    }
}

}  // namespace kalimbra
