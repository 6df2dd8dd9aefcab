// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/fields/flat_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>
#include <algorithm>

#include "components/quiet_accessibility.h"
#include "components/texts/field_intake.h"
#include "components/texts/first_line.h"

namespace kalimbra {

namespace {

// Capitals for every change of the text, whatever its source; the caret keeps
// its place among the characters before it.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const QString upper = input.toUpper();
        if (upper != input) {
            position = static_cast<int>(input.left(position).toUpper().size());
            input = upper;
        }
        return Acceptable;
    }
};

// Inside the 1-pixel border.
constexpr int kBorderWidth = 1;

// The standard menu's Paste entry, found by the shortcut shown beside it.
QAction* pasteActionOf(const QMenu& menu) {
    const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (action->text().endsWith(shortcut)) {
            return action;
        }
    }
    return nullptr;
}

// Ctrl+Shift+Insert pastes the X11 selection where there is one; every other
// paste key the clipboard.
QClipboard::Mode pasteModeOf(const QKeyEvent& event) {
    const bool selectionKey = event.key() == Qt::Key_Insert &&
                              event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection()
               ? QClipboard::Selection
               : QClipboard::Clipboard;
}

}  // namespace

FlatLineEdit::FlatLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxTextLength);
    setFrame(false);
    setTextMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    applyBackground();
}

void FlatLineEdit::setColors(const QColor& flat, const QColor& focused) {
    m_colorFlat = flat;
    m_colorFocused = focused;
    applyBackground();
}

QColor FlatLineEdit::colorFlat() const {
    return m_colorFlat;
}

QColor FlatLineEdit::colorFocused() const {
    return m_colorFocused;
}

QColor FlatLineEdit::currentBackground() const {
    return hasFocus() || m_hovered ? m_colorFocused : m_colorFlat;
}

void FlatLineEdit::setUpperCase(bool upperCase) {
    if (upperCase && m_upperCaseValidator == nullptr) {
        m_upperCaseValidator = new UpperCaseValidator(this);
        setValidator(m_upperCaseValidator);
        setText(text().toUpper());
    } else if (!upperCase && m_upperCaseValidator != nullptr) {
        if (validator() == m_upperCaseValidator) {
            setValidator(nullptr);
        }
        delete m_upperCaseValidator;
        m_upperCaseValidator = nullptr;
    }
}

bool FlatLineEdit::isUpperCase() const {
    return m_upperCaseValidator != nullptr;
}

void FlatLineEdit::setDragModeAutomatic(bool automatic) {
    if (automatic == m_dragModeAutomatic) {
        return;
    }
    m_dragModeAutomatic = automatic;
    if (automatic) {
        // No click focus: the application must not focus the field on a press.
        m_normalFocusPolicy = focusPolicy();
        setFocusPolicy(Qt::TabFocus);
    } else {
        endRefusedDrag();
        setFocusPolicy(m_normalFocusPolicy);
    }
}

bool FlatLineEdit::isDragModeAutomatic() const {
    return m_dragModeAutomatic;
}

bool FlatLineEdit::isCharacterKey(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (modifiers.testFlag(Qt::MetaModifier)) {
        return false;
    }
    return control == alt;
}

bool FlatLineEdit::isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool FlatLineEdit::isWindowFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

void FlatLineEdit::rejectKey() {
    QApplication::beep();
    emit testHookKeyRejected();
}

QString FlatLineEdit::asEntered(const QString& text) const {
    return kalimbra::asEntered(text, isUpperCase());
}

qsizetype FlatLineEdit::room(qsizetype replaced) const {
    const qsizetype limit = inputMask().isEmpty() ? maxLength() : kNoLimit;
    return roomFor(text().size(), limit, replaced);
}

QString FlatLineEdit::fitted(const QString& entered, qsizetype replaced) {
    const Intake intake = kalimbra::fitted(entered, room(replaced));
    if (intake.overflowed) {
        rejectKey();
    }
    return intake.text;
}

void FlatLineEdit::insertPasted(const QString& line) {
    const QString entered = fitted(asEntered(line), selectionLength());
    if (!entered.isEmpty() || hasSelectedText()) {
        insert(entered);
    }
}

void FlatLineEdit::pasteFrom(QClipboard::Mode mode) {
    if (!isReadOnly()) {
        insertPasted(firstLine(QGuiApplication::clipboard()->text(mode)));
    }
}

// The X11 selection is pasted by a middle click released over the field.
bool FlatLineEdit::isSelectionPaste(const QMouseEvent& event) const {
    return event.button() == Qt::MiddleButton && !isReadOnly() &&
           QGuiApplication::clipboard()->supportsSelection() &&
           rect().contains(event.position().toPoint());
}

void FlatLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(pasteModeOf(*event));
        event->accept();
        return;
    }
    if (!isReadOnly() && isCharacterKey(*event) &&
        asEntered(event->text()).size() > room(selectionLength())) {
        rejectKey();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Qt cuts a text committed beyond the limit; the beep says so.
void FlatLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype replaced = selectionLength() + std::max(0, event->replacementLength());
    if (!isReadOnly() && asEntered(event->commitString()).size() > room(replaced)) {
        rejectKey();
    }
    QLineEdit::inputMethodEvent(event);
}

void FlatLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = pasteActionOf(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

// Qt's drop, on a copy of the event that carries only the first line, as much
// of it as the limit leaves room for: a drop inserts at the drop point and
// replaces nothing. A text dragged within the field is Qt's own move.
void FlatLineEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    QString line = firstLine(dropped);
    if (!isReadOnly() && event->source() != this) {
        line = fitted(asEntered(line), 0);
    }
    if (line.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLineOnly;
    firstLineOnly.setText(line);
    QDropEvent drop(event->position(), event->possibleActions(), &firstLineOnly, event->buttons(),
                    event->modifiers());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void paintFlatBorder(QPainter& painter, const QRect& box) {
    const QColor border = QColor::fromRgb(FlatLineEdit::kBorderColour);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), border);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), border);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), border);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), border);
}

void FlatLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintFlatBorder(painter, rect());
}

// What a field does to itself as the focus enters or leaves it (the caret put
// at the start, the whole text selected, the selection cleared) is not
// announced: Qt announces the focus only once this handler has run, and a
// screen reader that hears the caret move first takes the field for focused
// already and never says its name; one that hears the old field's selection
// cleared says "unselected" at every Tab. At the focus announcement the field
// already shows its caret and selection.
void FlatLineEdit::focusInEvent(QFocusEvent* event) {
    const QuietAccessibility quiet;
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        selectAll();
    }
    applyBackground();
}

void FlatLineEdit::focusOutEvent(QFocusEvent* event) {
    const QuietAccessibility quiet;
    QLineEdit::focusOutEvent(event);
    applyBackground();
}

void FlatLineEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    m_hovered = true;
    applyBackground();
}

void FlatLineEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    m_hovered = false;
    applyBackground();
}

void FlatLineEdit::mousePressEvent(QMouseEvent* event) {
    if (m_dragModeAutomatic && event->button() == Qt::LeftButton) {
        startRefusedDrag();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FlatLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void FlatLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragging && event->button() == Qt::LeftButton) {
        endRefusedDrag();
        event->accept();
        return;
    }
    if (isSelectionPaste(*event)) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FlatLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_dragModeAutomatic && event->button() == Qt::LeftButton) {
        startRefusedDrag();
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void FlatLineEdit::hideEvent(QHideEvent* event) {
    endRefusedDrag();
    QLineEdit::hideEvent(event);
}

void FlatLineEdit::applyBackground() {
    QPalette colours = palette();
    const QColor background = currentBackground();
    if (colours.color(QPalette::Base) != background) {
        colours.setColor(QPalette::Base, background);
        setPalette(colours);
    }
}

void FlatLineEdit::startRefusedDrag() {
    if (m_dragging) {
        return;
    }
    m_dragging = true;
    m_cursorBeforeDrag = testAttribute(Qt::WA_SetCursor) ? std::optional(cursor()) : std::nullopt;
    setCursor(Qt::ForbiddenCursor);
}

void FlatLineEdit::endRefusedDrag() {
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    if (m_cursorBeforeDrag) {
        setCursor(*m_cursorBeforeDrag);
    } else {
        unsetCursor();
    }
    m_cursorBeforeDrag.reset();
}

}  // namespace kalimbra
