// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fields/flat_line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QValidator>

#include "components/fields/flat_line_edit.h"

namespace kalimbra {

namespace {

// Presents a FlatLineEdit to assistive technologies as editable text. Every query reads the field
// itself, so no copy of the text, caret or selection is kept here that could go stale. Insertions
// and deletions are turned into a replacement, which builds the complete new text and hands it to
// the value setter, where the field's validator has the last word. Selection and caret calls go
// straight to the field.
class FlatLineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit FlatLineEditAccessible(FlatLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The static_casts matter: each base class sits at its own address within the object, so the
    // untyped pointer must already point to the base that the caller will cast it to.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // An empty field leaves its value to the base class, as do the other kinds of text, such
        // as the name.
        if (t == QAccessible::Value && !field()->text().isEmpty()) {
            return field()->text();
        }
        return QAccessibleWidget::text(t);
    }

    // A text set by an assistive technology goes in only as the field's
    // validator accepts it, as a typed one would.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString entered = text;
        int position = 0;
        // validate() may rewrite the text as well as judge it: in an upper-case field "ab" comes
        // back as "AB" and is Acceptable. An Intermediate result is refused just as an Invalid one
        // is.
        if (field()->validator() != nullptr &&
            field()->validator()->validate(entered, position) != QValidator::Acceptable) {
            return;
        }
        // QLineEdit::setText() also moves the caret to the end, drops the selection and clears the
        // undo history.
        field()->setText(entered);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text.
    QString text(int startOffset, int endOffset) const override {
        // Reversed offsets are caught first because mid() takes a length of -1 as "up to the end":
        // 3 and 2 would otherwise return everything from 3 on.
        return startOffset > endOffset ? QString()
                                       : field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so any index but 0 reports 0 and 0. With "cd"
        // selected in "abcdef" the offsets are 2 and 4, the end lying after the last selected
        // character.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // With room for a single selection, adding one replaces the one before.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            field()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
            field()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    // The line edit scrolls to keep its caret visible, so the caret has to move there.
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }
    // The field's text has no attributes: one run over all of it.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Where a character is drawn, in screen coordinates; the field scrolls
    // only for a text longer than it.
    QRect characterRect(int offset) const override {
        // An offset at the end of the text has no character, so the rectangle is null.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        const QFontMetrics metrics(field()->font());
        const QRect contents = field()->contentsRect().marginsRemoved(field()->textMargins());
        const QRect box(contents.left() + metrics.horizontalAdvance(field()->text().left(offset)),
                        contents.top(), metrics.horizontalAdvance(character), metrics.height());
        return {field()->mapToGlobal(box.topLeft()), box.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    // Editable text: the edits of assistive technologies.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // text() returns a copy, so a refused edit leaves the field untouched. Replacing 1 to 3 of
        // "abcd" by "X" submits "aXd"; equal offsets replace nothing and so insert.
        setText(QAccessible::Value,
                field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor takes nothing but a FlatLineEdit.
    FlatLineEdit* field() const { return static_cast<FlatLineEdit*>(widget()); }
    // -2 stands for the caret.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

QAccessibleInterface* flatLineEditAccessible(FlatLineEdit* field) {
    return new FlatLineEditAccessible(field);
}

}  // namespace kalimbra
