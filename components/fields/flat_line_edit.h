// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A flat text field: a thin border in 8623776 (RGB 160, 150, 131) around a
// plain background, with no 3D edge. It shows its focused colour while it has
// the keyboard focus or while the mouse hovers over it, its flat colour
// otherwise. Entered with the keyboard, it selects its whole text.
//
// Text from outside the keyboard stays on one line: every paste (the paste
// keys, the edit menu, the X11 selection on the middle button) and every drop
// takes the text only up to its first line break.
//
// A field without an input mask holds at most kMaxTextLength characters, far
// more than any name or number: a paste or a drop that would go beyond beeps
// and puts in its first part up to the limit, and a keystroke or an input
// method's text at the limit beeps. A masked field keeps its mask's length.
#pragma once

#include <QClipboard>
#include <QColor>
#include <QCursor>
#include <QLineEdit>
#include <optional>

class QKeyEvent;
class QPainter;
class QValidator;

namespace kalimbra {

class FlatLineEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr QRgb kBorderColour = 0xFFA09683;  // RGB 160, 150, 131
    // Qt lays a line edit's whole text out, about a hundred bytes a character.
    static constexpr int kMaxTextLength = 10'000;

    explicit FlatLineEdit(QWidget* parent = nullptr);

    void setColors(const QColor& flat, const QColor& focused);
    QColor colorFlat() const;
    QColor colorFocused() const;
    // The background as it is painted now: focused colour or flat colour.
    QColor currentBackground() const;

    // Letters become capitals as they are entered, typed or pasted, and in
    // texts set by the program; the caret stays where it was.
    void setUpperCase(bool upperCase);
    bool isUpperCase() const;

    // A left press neither focuses nor selects: it shows the no-drop cursor
    // until the button is released, then nothing happens. The keyboard still
    // reaches the field.
    void setDragModeAutomatic(bool automatic);
    bool isDragModeAutomatic() const;

signals:
    // Test hook: the tests' way to hear the beep of a rejected keystroke or of
    // a text that goes beyond the limit.
    void testHookKeyRejected();

protected:
    // A key that types a character: printable text, and no Ctrl, Alt or Meta
    // unless Ctrl and Alt come together (AltGr on some systems).
    static bool isCharacterKey(const QKeyEvent& event);
    static bool isEnterKey(const QKeyEvent& event);
    // The focus moving to or from another window or a popup, rather than to
    // another control of the same window.
    static bool isWindowFocusChange(Qt::FocusReason reason);
    // A keystroke the field does not accept: beeps and emits
    // testHookKeyRejected().
    void rejectKey();
    // Puts the first line of a pasted text into the field: in place of the
    // selection, or at the caret, as much of it as the limit leaves room for.
    virtual void insertPasted(const QString& line);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The text as the field takes it in: in capitals in an upper-case field.
    QString asEntered(const QString& text) const;
    // The characters the limit leaves room for in place of `replaced` ones.
    qsizetype room(qsizetype replaced) const;
    // The entered text, or after a beep its first part that fits the room.
    QString fitted(const QString& entered, qsizetype replaced);
    void pasteFrom(QClipboard::Mode mode);
    bool isSelectionPaste(const QMouseEvent& event) const;
    void applyBackground();
    void startRefusedDrag();
    void endRefusedDrag();

    QColor m_colorFlat = Qt::white;
    QColor m_colorFocused = Qt::white;
    bool m_hovered = false;
    QValidator* m_upperCaseValidator = nullptr;
    bool m_dragModeAutomatic = false;
    Qt::FocusPolicy m_normalFocusPolicy = Qt::StrongFocus;
    bool m_dragging = false;
    // The field's own cursor while the no-drop cursor shows; empty when it had
    // none.
    std::optional<QCursor> m_cursorBeforeDrag;
};

// The flat fields' 1 px border around `box`, filled so that it stays one
// logical pixel wide on every side at any device pixel ratio.
void paintFlatBorder(QPainter& painter, const QRect& box);

}  // namespace kalimbra
