// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "components/fields/date_mask_edit.h"
#include "components/fields/flat_line_edit.h"
#include "components/fields/spin_field.h"
#include "field_fixture.h"
#include "tests/widgets/support/wine.h"

namespace kalimbra {
// Picks which widget makeField builds for a data row. It stands outside the unnamed namespace
// below because the metatype declarations name it from global scope.
enum class FieldKind { Text, Date, Number };
// The three ways in which paste() can start the same clipboard insertion, so that a data row can
// name one of them.
enum class PastePath { CtrlV, ShiftInsert, EditMenu };
}  // namespace kalimbra

// Lets the enum travel through QTest data columns and QFETCH. The macro has to stand at global
// scope, so the namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(kalimbra::FieldKind)
Q_DECLARE_METATYPE(kalimbra::PastePath)

namespace kalimbra {

using testing::Host;
using testing::kLightYellow;
using testing::kWhite;

namespace {

// The one-argument fromRgb ignores the alpha of the value and gives an opaque colour, which is
// what a pixel of the painted field is compared with.
const QColor kBorder = QColor::fromRgb(FlatLineEdit::kBorderColour);

// Returns the chosen field through its common base, so one test body can run on all three kinds.
// The parent owns the result, and callers must not delete it. Text leaves the switch and reaches
// the plain field at the end.
FlatLineEdit* makeField(FieldKind kind, QWidget* parent) {
    switch (kind) {
        case FieldKind::Date:
            return new DateMaskEdit(u'/', parent);
        case FieldKind::Number:
            return new SpinField(SpinField::Kind::Whole, testing::frenchSettings(), parent);
        case FieldKind::Text:
            break;
    }
    return new FlatLineEdit(parent);
}

// Two fields in an active window: the first takes the focus away from the
// second.
struct TwoFields {
    // Members are built in the order of declaration, so the window has to come before the two
    // fields that take its address. It also deletes them as its children, which is why they are
    // raw pointers. The fields' own order matters too: Tab goes from `other` to `field` because
    // `other` is created first.
    Host host;
    FlatLineEdit* other = new FlatLineEdit(&host);
    FlatLineEdit* field = new FlatLineEdit(&host);

    TwoFields() {
        other->setGeometry(10, 10, 105, 20);
        field->setGeometry(10, 40, 105, 20);
        // The first colour is the flat one, the second the one shown with focus or under the
        // mouse. Two different colours let a test tell the states apart.
        field->setColors(kWhite, kLightYellow);
    }
};

// Renders the widget into an image and reads one pixel, so the result is what was painted and not
// what the widget reports. The point is in image pixels, which match widget coordinates at a
// device pixel ratio of 1.
QColor pixelAt(QWidget* widget, QPoint point) {
    return widget->grab().toImage().pixelColor(point);
}

// One field in an active window, with the focus.
struct FocusedField {
    // Has to be declared before `field`, whose initialiser passes the window's address to
    // makeField as the parent.
    Host host;
    FlatLineEdit* field;

    explicit FocusedField(FieldKind kind) : field(makeField(kind, &host)) {
        field->setGeometry(10, 10, 105, 20);
    }

    // Must succeed before a test pastes or types. It asks for the focus even when the window did
    // not become active, and then returns false, so a QVERIFY on it stops the test early.
    bool show() {
        const bool active = host.showActive();
        field->setFocus(Qt::OtherFocusReason);
        return active && field->hasFocus();
    }
};

// Chooses Paste in the field's edit menu.
bool pasteFromTheEditMenu(FlatLineEdit* field) {
    // The event carries the same point twice, in the field's coordinates and in the screen's.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &request);
    // The menu is looked up right after sendEvent returns, so this relies on the field opening it
    // without waiting for a choice. Without an open popup, or with one that is not a menu, the
    // helper reports failure.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return false;
    }
    QAction* paste = testing::pasteEntry(menu);
    if (paste != nullptr) {
        // Triggered while the menu is still open. After close() the pointer is only compared with
        // null and not followed, so it does not matter whether the action outlives the menu.
        paste->trigger();
    }
    menu->close();
    // True means that the entry was found, not that the text changed: triggering a disabled action
    // does nothing. The callers compare the text themselves.
    return paste != nullptr;
}

// Sends the paste to the field by the row's path. The field should have the focus and its
// selection, and the clipboard its text, before the call.
void paste(FlatLineEdit* field, PastePath path) {
    switch (path) {
        case PastePath::CtrlV:
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case PastePath::ShiftInsert:
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case PastePath::EditMenu:
            // A failing QVERIFY returns from this helper only. The test is marked as failed, but
            // its body goes on with the comparisons after paste().
            QVERIFY(pasteFromTheEditMenu(field));
            break;
    }
}

// Drags a text over the field and drops it there; returns the drop event's
// answer: whether it was taken, and with what action.
std::pair<bool, Qt::DropAction> drop(FlatLineEdit* field, const QString& text) {
    // The three events hold only a pointer to this object, so it has to live until the last of
    // them is delivered.
    QMimeData data;
    data.setText(text);
    const QPointF point(5, 5);
    // Enter, move and drop follow the order of a real drag, so the field can accept or refuse at
    // each stage.
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
    // Read after delivery, because the field's handler sets both values on the event.
    return {dropped.isAccepted(), dropped.dropAction()};
}

// A paste's columns: the field, the way it pastes, its text and selection
// before, the clipboard, the text after, and `outcome`, a whole number.
void addPasteColumns(const char* outcome) {
    // The names must match the QFETCH names in the tests, and the order of the columns is the
    // order in which a row streams its values with <<.
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<PastePath>("path");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    // The name is a parameter because one test stores the caret position here and the other the
    // number of beeps. Both fetch it as an int.
    QTest::addColumn<int>(outcome);
}

}  // namespace

// QTest runs each private slot as a test, and calls the slot of the same name ending in _data
// first to get its rows. The tests build their own fields, but the clipboard is shared by the
// whole program, so a test that pastes fills it first.
class FlatLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void paintsAThinBorderAroundAPlainBackground();
    void backgroundFollowsFocusAndHover_data();
    void backgroundFollowsFocusAndHover();
    void upperCaseWhileTyping_data();
    void upperCaseWhileTyping();
    void upperCaseWhenPastedOrSet();
    void dragModePressNeitherFocusesNorSelects_data();
    void dragModePressNeitherFocusesNorSelects();
    void dragModeKeepsTheKeyboardAndTheEditMenu();
    void keyboardEntrySelectsAll_data();
    void keyboardEntrySelectsAll();
    void pasteTakesTheFirstLine_data();
    void pasteTakesTheFirstLine();
    void dropTakesTheFirstLine_data();
    void dropTakesTheFirstLine();
    void aPasteBeyondTheLimitKeepsItsFirstPart_data();
    void aPasteBeyondTheLimitKeepsItsFirstPart();
    void typingAtTheLimitBeeps_data();
    void typingAtTheLimitBeeps();
    void dropsAndInputMethodsStopAtTheLimit();
};

void FlatLineEditTest::paintsAThinBorderAroundAPlainBackground() {
    FlatLineEdit field;
    field.resize(105, 20);
    // Both states get the same colour, so neither focus nor the pointer's place can change the
    // result.
    field.setColors(kLightYellow, kLightYellow);
    const QImage image = field.grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The four corners and one point on each side. At 105 by 20 pixels and a ratio of 1, `right`
    // is 104 and `bottom` is 19.
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom), QPoint(50, 0),
          QPoint(50, bottom), QPoint(0, 10), QPoint(right, 10)}) {
        QCOMPARE(image.pixelColor(edge), kBorder);
    }
    // Just inside the border: the background, no second (3D) edge.
    for (const QPoint inside :
         {QPoint(1, 1), QPoint(right - 1, 1), QPoint(1, bottom - 1), QPoint(right - 1, bottom - 1),
          QPoint(50, 1), QPoint(50, bottom - 1), QPoint(1, 10), QPoint(right - 1, 10)}) {
        QCOMPARE(image.pixelColor(inside), kLightYellow);
    }
}

void FlatLineEditTest::backgroundFollowsFocusAndHover_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("expected");
    // The four rows cover each combination of focus and hover. One of the two is enough for the
    // focused colour.
    QTest::newRow("neither: flat colour") << false << false << kWhite;
    QTest::newRow("keyboard focus: focused colour") << true << false << kLightYellow;
    QTest::newRow("mouse over: focused colour") << false << true << kLightYellow;
    QTest::newRow("both: focused colour") << true << true << kLightYellow;
}

void FlatLineEditTest::backgroundFollowsFocusAndHover() {
    QFETCH(bool, focused);
    QFETCH(bool, hovered);
    QFETCH(QColor, expected);
    // Only the rows that hover are skipped; the focus rows still run under Wine.
    if (hovered && kalimbra::testing::runningUnderWine()) {
        QSKIP("hovering follows the system's pointer, which Wine hands on late");
    }
    TwoFields fields;
    QVERIFY(fields.host.showActive());
    // Puts the focus on the neighbour first, so that the rows without focus start with `field`
    // truly unfocused.
    fields.other->setFocus();
    // A point away from the border. The field is empty, so the pixel there is bare background.
    const QPoint inside(60, 10);

    if (focused) {
        fields.field->setFocus(Qt::TabFocusReason);
    }
    if (hovered) {
        QTest::mouseMove(fields.field, inside);
    }
    // Retries while events are processed, because the hover change may arrive later than the call
    // that moved the mouse. The pixel is read only once the state is right.
    QTRY_COMPARE(fields.field->currentBackground(), expected);
    QCOMPARE(pixelAt(fields.field, inside), expected);

    // Losing the focus and the mouse brings the flat colour back.
    fields.other->setFocus(Qt::TabFocusReason);
    // Leaving is tested by moving onto the neighbour, which takes the pointer out of `field`.
    QTest::mouseMove(fields.other, QPoint(5, 5));
    QTRY_COMPARE(fields.field->currentBackground(), kWhite);
    QCOMPARE(pixelAt(fields.field, inside), kWhite);
}

void FlatLineEditTest::upperCaseWhileTyping_data() {
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    QTest::newRow("letters become capitals") << true << "" << 0 << "boulimic"
                                             << "BOULIMIC" << 8;
    QTest::newRow("accented letters too")
        << true << "" << 0 << QString::fromUtf8("élève") << QString::fromUtf8("ÉLÈVE") << 5;
    // Caret 3 lies after "BOU". The typed x becomes X there, and the caret moves to 4, not to the
    // end of the text.
    QTest::newRow("typed in the middle, the caret stays after it") << true << "BOULIMIC" << 3 << "x"
                                                                   << "BOUXLIMIC" << 4;
    QTest::newRow("digits, blanks and signs unchanged") << true << "" << 0 << "de la-2"
                                                        << "DE LA-2" << 7;
    QTest::newRow("a field without upper case keeps lower case") << false << "" << 0 << "Maxime"
                                                                 << "Maxime" << 6;
}

void FlatLineEditTest::upperCaseWhileTyping() {
    QFETCH(bool, upperCase);
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    FlatLineEdit field;
    field.setUpperCase(upperCase);
    field.setText(initial);
    // Set after setText, which leaves the caret at the end of the new text.
    field.setCursorPosition(caret);
    testing::typeKeys(&field, typed);
    QCOMPARE(field.text(), expected);
    QCOMPARE(field.cursorPosition(), expectedCaret);
}

void FlatLineEditTest::upperCaseWhenPastedOrSet() {
    FlatLineEdit field;
    field.setText(QStringLiteral("Dupont"));
    // Switching the mode on converts the text that is already there, without a new setText.
    field.setUpperCase(true);
    QCOMPARE(field.text(), QStringLiteral("DUPONT"));

    field.setText(QStringLiteral("Boulimic"));
    QCOMPARE(field.text(), QStringLiteral("BOULIMIC"));

    // Eleven characters with the trailing blank. Pasted at position 0 they leave the caret at 11,
    // just before "BOULIMIC".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("de la tour "));
    field.setCursorPosition(0);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("DE LA TOUR BOULIMIC"));
    QCOMPARE(field.cursorPosition(), 11);

    // Switching the mode off lets the next text keep its small letters.
    field.setUpperCase(false);
    field.setText(QStringLiteral("Maxime"));
    QCOMPARE(field.text(), QStringLiteral("Maxime"));
}

void FlatLineEditTest::dragModePressNeitherFocusesNorSelects_data() {
    QTest::addColumn<bool>("ownArrowCursor");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("text cursor, single press") << false << false;
    QTest::newRow("arrow cursor, single press") << true << false;
    QTest::newRow("arrow cursor, double click") << true << true;
}

void FlatLineEditTest::dragModePressNeitherFocusesNorSelects() {
    QFETCH(bool, ownArrowCursor);
    QFETCH(bool, doubleClick);
    TwoFields fields;
    FlatLineEdit* field = fields.field;
    field->setText(QStringLiteral("62,75"));
    field->setReadOnly(true);
    if (ownArrowCursor) {
        field->setCursor(Qt::ArrowCursor);
    }
    // Taken before drag mode is switched on, so the end of the test can check that the release
    // brings back this very cursor, be it the field's default or the arrow.
    const Qt::CursorShape before = field->cursor().shape();
    field->setDragModeAutomatic(true);
    QVERIFY(fields.host.showActive());
    fields.other->setFocus();

    // The double click comes before the press and drag, so the final checks also show that it
    // selected no word and took no focus.
    if (doubleClick) {
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // The button is held from here to the release. The forbidden cursor has to show at the press
    // and stay during the move.
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(field->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(field, QPoint(90, 10));
    QCOMPARE(field->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(90, 10));

    QCOMPARE(field->cursor().shape(), before);
    QCOMPARE(QApplication::focusWidget(), fields.other);
    QVERIFY(!field->hasSelectedText());
    QCOMPARE(field->text(), QStringLiteral("62,75"));
}

void FlatLineEditTest::dragModeKeepsTheKeyboardAndTheEditMenu() {
    TwoFields fields;
    FlatLineEdit* field = fields.field;
    field->setText(QStringLiteral("19,05"));
    field->setReadOnly(true);
    field->setDragModeAutomatic(true);
    QVERIFY(fields.host.showActive());
    fields.other->setFocus();

    // Tab reaches `field` because it was created right after `other`. Drag mode blocks focus by
    // mouse only, and entry by Tab selects the whole text.
    QTest::keyClick(fields.other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("19,05"));

    // Selection and copy work from the keyboard; typing changes nothing.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("05"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("05"));
    // The digit and the Backspace would not cancel out in an editable field: with "05" selected, 7
    // gives "19,7" and Backspace leaves "19,". An unchanged text thus shows that both keys were
    // refused.
    testing::typeKeys(field, QStringLiteral("7\b"));
    QCOMPARE(field->text(), QStringLiteral("19,05"));

    // The right button still opens the standard edit menu: clicked through the
    // window, which turns the click into the context-menu event (on X11 at the
    // press, on Windows at the release).
    QTest::mouseClick(fields.host.windowHandle(), Qt::RightButton, {},
                      field->mapTo(&fields.host, QPoint(10, 10)));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    // Closes the popup so that it does not stay active over the next test.
    QApplication::activePopupWidget()->close();
}

void FlatLineEditTest::keyboardEntrySelectsAll_data() {
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("selectsAll");
    const std::pair<const char*, FieldKind> kinds[] = {
        {"text", FieldKind::Text}, {"date", FieldKind::Date}, {"number", FieldKind::Number}};
    // Three kinds by four reasons give twelve rows. Only entry by mouse leaves the text
    // unselected.
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("%s field, Tab", name) << kind << Qt::TabFocusReason << true;
        QTest::addRow("%s field, Backtab", name) << kind << Qt::BacktabFocusReason << true;
        QTest::addRow("%s field, shortcut", name) << kind << Qt::ShortcutFocusReason << true;
        QTest::addRow("%s field, mouse", name) << kind << Qt::MouseFocusReason << false;
    }
}

void FlatLineEditTest::keyboardEntrySelectsAll() {
    QFETCH(FieldKind, kind);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selectsAll);
    Host host;
    // The order of creation sets the tab order: Tab from `before` and Backtab from `after` both
    // land on `field`.
    auto* before = new FlatLineEdit(&host);
    FlatLineEdit* field = makeField(kind, &host);
    auto* after = new FlatLineEdit(&host);
    before->setGeometry(10, 10, 105, 20);
    field->setGeometry(10, 40, 105, 20);
    after->setGeometry(10, 70, 105, 20);
    field->setText(QStringLiteral("17/06/77"));
    QVERIFY(host.showActive());

    switch (reason) {
        case Qt::TabFocusReason:
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            break;
        case Qt::BacktabFocusReason:
            after->setFocus();
            QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Qt::MouseFocusReason:
            before->setFocus();
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(20, 10));
            break;
        // The shortcut rows come here. No real shortcut is pressed; the reason is handed straight
        // to setFocus.
        default:
            before->setFocus();
            field->setFocus(reason);
    }
    QCOMPARE(QApplication::focusWidget(), field);
    // The two checks complete each other. After a mouse click a partial selection would pass the
    // first, since it differs from the text, but fail the second.
    QCOMPARE(field->selectedText() == field->text(), selectsAll);
    QCOMPARE(field->hasSelectedText(), selectsAll);
}

void FlatLineEditTest::pasteTakesTheFirstLine_data() {
    addPasteColumns("caret");
    const auto text = FieldKind::Text;
    const auto number = FieldKind::Number;
    QTest::newRow("Ctrl+V, CR LF into an empty name")
        << text << PastePath::CtrlV << "" << 0 << 0 << "DUPONT\r\nJEAN"
        << "DUPONT" << 6;
    QTest::newRow("Shift+Insert, a spreadsheet cell into the height")
        << number << PastePath::ShiftInsert << "" << 0 << 0 << "167\n"
        << "167" << 3;
    QTest::newRow("edit menu, a two-line text into the height")
        << number << PastePath::EditMenu << "" << 0 << 0 << "180\r\n75"
        << "180" << 3;
    // The selection covers "LIM", so "BOU", the pasted x and "IC" remain, with the caret after the
    // x at 4. The paragraph separator ends the line as a line feed does.
    QTest::newRow("edit menu, over a selection")
        << text << PastePath::EditMenu << "BOULIMIC" << 3 << 3 << QString::fromUtf8("x\u2029y")
        << "BOUxIC" << 4;
    QTest::newRow("Ctrl+V at the caret, a line separator")
        << text << PastePath::CtrlV << "AB" << 1 << 0 << QString::fromUtf8("x\u2028y") << "AxB"
        << 2;
    QTest::newRow("Shift+Insert, a form feed")
        << text << PastePath::ShiftInsert << "" << 0 << 0 << "DUPONT\fJEAN"
        << "DUPONT" << 6;
    // The first line is the empty text before the break. Pasting it still replaces the eight
    // selected characters, which leaves an empty field.
    QTest::newRow("Ctrl+V, a leading break over a selection: the selection goes")
        << text << PastePath::CtrlV << "BOULIMIC" << 0 << 8 << "\nDUPONT"
        << "" << 0;
    QTest::newRow("Ctrl+V, one line: the whole text")
        << text << PastePath::CtrlV << "" << 0 << 0 << "DE LA TOUR"
        << "DE LA TOUR" << 10;
}

void FlatLineEditTest::pasteTakesTheFirstLine() {
    QFETCH(FieldKind, kind);
    QFETCH(PastePath, path);
    QFETCH(QString, initial);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    FocusedField focused(kind);
    QVERIFY(focused.show());
    focused.field->setText(initial);
    focused.field->setSelection(selectionStart, selectionLength);
    // With nothing selected, selectionStart is the caret's place: "AB" with 1 and 0 pastes between
    // the two letters.
    if (selectionLength == 0) {
        focused.field->setCursorPosition(selectionStart);
    }
    QGuiApplication::clipboard()->setText(clipboard);

    paste(focused.field, path);
    QCOMPARE(focused.field->text(), expected);
    QCOMPARE(focused.field->cursorPosition(), caret);

    // The paste is one edit that Undo takes back.
    focused.field->undo();
    QCOMPARE(focused.field->text(), initial);
}

void FlatLineEditTest::dropTakesTheFirstLine_data() {
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("taken");
    QTest::newRow("two lines into the name: the first, in capitals")
        << true << false << "dupont\r\njean"
        << "DUPONT" << true;
    QTest::newRow("a paragraph separator")
        << false << false << QString::fromUtf8("81,8\u2029") << "81,8" << true;
    QTest::newRow("one line: the whole text") << false << false << "Maxime"
                                              << "Maxime" << true;
    // The text stays empty and the event unaccepted, so the source of the drag learns that nothing
    // was taken.
    QTest::newRow("a read-only field refuses two lines") << false << true << "dupont\njean"
                                                         << "" << false;
}

void FlatLineEditTest::dropTakesTheFirstLine() {
    QFETCH(bool, upperCase);
    QFETCH(bool, readOnly);
    QFETCH(QString, dropped);
    QFETCH(QString, expected);
    QFETCH(bool, taken);
    FocusedField focused(FieldKind::Text);
    focused.field->setUpperCase(upperCase);
    focused.field->setReadOnly(readOnly);
    QVERIFY(focused.show());

    const auto [accepted, action] = drop(focused.field, dropped);
    QCOMPARE(focused.field->text(), expected);
    QCOMPARE(accepted, taken);
    // The action is compared only for a drop that was taken; a refused one promises nothing about
    // it.
    if (taken) {
        QCOMPARE(action, Qt::CopyAction);
    }
}

// The rows below are built from this constant, so they follow a change of the limit. They need it
// to be at least 2 and smaller than the 1,048,576 characters of the longest pastes.
constexpr int kLimit = FlatLineEdit::kMaxTextLength;

// A paste beyond the limit beeps once and puts in its first part up to the
// limit, in place of the selection or at the caret; one that fits is whole.
void FlatLineEditTest::aPasteBeyondTheLimitKeepsItsFirstPart_data() {
    addPasteColumns("beeps");
    const auto text = FieldKind::Text;
    const auto number = FieldKind::Number;
    const QString limitOfA(kLimit, u'a');
    QTest::newRow("a megabyte into the name, in capitals")
        << text << PastePath::CtrlV << "" << 0 << 0 << QString(1 << 20, u'a') + "\nB"
        << QString(kLimit, u'A') << 1;
    QTest::newRow("a megabyte into the height from the edit menu")
        << number << PastePath::EditMenu << "" << 0 << 0 << QString(1 << 20, u'7')
        << QString(kLimit, u'7') << 1;
    // "AB" already uses two places, so kLimit - 2 characters go in between and the rest is cut,
    // with one beep.
    QTest::newRow("at the caret: the room left between the old characters")
        << text << PastePath::ShiftInsert << "AB" << 1 << 0 << limitOfA
        << "A" + QString(kLimit - 2, u'A') + "B" << 1;
    // The six selected characters are counted as free, so a text of exactly the limit fits whole
    // and no beep is expected.
    QTest::newRow("over a selection: its characters make room")
        << text << PastePath::CtrlV << "DUPONT" << 0 << 6 << limitOfA << QString(kLimit, u'A') << 0;
    QTest::newRow("one character beyond over a selection")
        << number << PastePath::CtrlV << "167" << 0 << 3 << QString(kLimit + 1, u'9')
        << QString(kLimit, u'9') << 1;
    // The emoji takes two UTF-16 units, and after kLimit - 1 digits only one place is left. Both
    // halves are dropped, so the field ends one short of the limit.
    QTest::newRow("a character of two halves is never split")
        << number << PastePath::CtrlV << "" << 0 << 0
        << QString(kLimit - 1, u'1') + QString::fromUtf8("\U0001F600") << QString(kLimit - 1, u'1')
        << 1;
    QTest::newRow("a full field takes nothing")
        << number << PastePath::CtrlV << QString(kLimit, u'5') << kLimit << 0 << "1"
        << QString(kLimit, u'5') << 1;
}

void FlatLineEditTest::aPasteBeyondTheLimitKeepsItsFirstPart() {
    QFETCH(FieldKind, kind);
    QFETCH(PastePath, path);
    QFETCH(QString, initial);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    FocusedField focused(kind);
    // Capitals are switched on for the text rows only, which is why they expect A for a pasted a.
    focused.field->setUpperCase(kind == FieldKind::Text);
    QVERIFY(focused.show());
    focused.field->setText(initial);
    focused.field->setSelection(selectionStart, selectionLength);
    QGuiApplication::clipboard()->setText(clipboard);
    // Created after setText, so that it counts only what the paste sets off. The tests take each
    // emission of this signal as one beep.
    QSignalSpy rejected(focused.field, &FlatLineEdit::testHookKeyRejected);

    paste(focused.field, path);
    // Size first, then a plain truth check, so that a failure reports two numbers and not two
    // texts of the full length.
    QCOMPARE(focused.field->text().size(), expected.size());
    QVERIFY(focused.field->text() == expected);
    QCOMPARE(rejected.size(), beeps);
}

// A keystroke at the limit beeps and changes nothing; one in place of a
// selection, or below the limit, goes in.
void FlatLineEditTest::typingAtTheLimitBeeps_data() {
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("typed");
    const std::pair<const char*, FieldKind> kinds[] = {{"text", FieldKind::Text},
                                                       {"number", FieldKind::Number}};
    for (const auto& [name, kind] : kinds) {
        // The limit is on the length after the edit. With one character selected, kLimit - 1 + 1
        // still fits, as it does one below the limit.
        QTest::addRow("%s field at the limit", name) << kind << kLimit << 0 << false;
        QTest::addRow("%s field at the limit, one selected", name) << kind << kLimit << 1 << true;
        QTest::addRow("%s field one below the limit", name) << kind << kLimit - 1 << 0 << true;
    }
}

void FlatLineEditTest::typingAtTheLimitBeeps() {
    QFETCH(FieldKind, kind);
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(bool, typed);
    FocusedField focused(kind);
    QVERIFY(focused.show());
    const QString initial(length, u'1');
    focused.field->setText(initial);
    // A negative length selects backwards from the end, so `selected` is 1 for the last character.
    // With 0 the caret just stands at the end.
    focused.field->setSelection(length, -selected);
    QSignalSpy rejected(focused.field, &FlatLineEdit::testHookKeyRejected);

    testing::typeKeys(focused.field, QStringLiteral("2"));
    // An accepted key replaces the selected tail: from kLimit ones with one selected, kLimit - 1
    // ones and the 2 remain.
    const QString expected = typed ? initial.first(length - selected) + "2" : initial;
    QCOMPARE(focused.field->text().size(), expected.size());
    QVERIFY(focused.field->text() == expected);
    QCOMPARE(rejected.size(), typed ? 0 : 1);
}

// A drop and an input method's text go by the same limit.
void FlatLineEditTest::dropsAndInputMethodsStopAtTheLimit() {
    FocusedField focused(FieldKind::Text);
    focused.field->setUpperCase(true);
    QVERIFY(focused.show());
    QSignalSpy rejected(focused.field, &FlatLineEdit::testHookKeyRejected);

    const auto [accepted, action] = drop(focused.field, QString(1 << 20, u'b'));
    // The drop counts as taken even though most of its text is cut off.
    QVERIFY(accepted);
    QCOMPARE(focused.field->text().size(), kLimit);
    QVERIFY(focused.field->text() == QString(kLimit, u'B'));
    QCOMPARE(rejected.size(), 1);

    // Relies on the drop above having filled the field: there is no room for the composed letter,
    // so the text stays as it is and the beep count goes from 1 to 2.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(focused.field, &commit);
    QCOMPARE(focused.field->text().size(), kLimit);
    QCOMPARE(rejected.size(), 2);
}

}  // namespace kalimbra

// Builds the QApplication that widgets need and runs the tests. The moc file is included at the
// end because the Q_OBJECT class is defined in this source file and must be complete before the
// generated code.
QTEST_MAIN(kalimbra::FlatLineEditTest)
#include "flat_line_edit_test.moc"
