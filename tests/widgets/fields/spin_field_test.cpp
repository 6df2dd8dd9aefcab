// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QAbstractButton>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "components/fields/spin_field.h"
#include "field_fixture.h"
#include "tests/widgets/support/wheel.h"

namespace kalimbra {
// Sends keys, wheel turns, mouse clicks and focus changes to a spin field and compares the text it
// then shows. Most tests come in pairs: a slot ending in _data fills a table, and the slot of the
// same name runs once for each row. makeField gives a field alone, enough where the focus plays no
// part; SpinRow puts one between two plain fields in a window, where focus decides the result.
// Refused keys are counted through a signal of the field. The enum names the regional settings by
// a small value that a table row can carry, and makeField turns it into the real ones.
enum class Settings { French, English };
}  // namespace kalimbra

// addColumn and QFETCH pass values through QVariant, which needs these types known to the
// meta-type system. The macro has to stand at global scope, hence the break in the namespace, and
// ahead of the first use of the types in a table.
Q_DECLARE_METATYPE(kalimbra::SpinField::Kind)
Q_DECLARE_METATYPE(kalimbra::Settings)

namespace kalimbra {

using testing::Host;
using Kind = SpinField::Kind;

namespace {

// The height and weight fields as the main window sets them up.
std::unique_ptr<SpinField> makeField(Kind kind, Settings settings = Settings::French,
                                     QWidget* parent = nullptr) {
    // With a null parent the returned pointer is the only owner. With a parent, the caller must
    // release it, or the field would have two owners.
    auto field = std::make_unique<SpinField>(
        kind,
        settings == Settings::French ? testing::frenchSettings() : testing::americanSettings(),
        parent);
    // The expected texts of the stepping and leaving tests rest on these bounds and steps: 50 to
    // 250 by 1 for Whole, 10 to 200 by 0.1 for Decimal. Change one here and the rows must follow.
    if (kind == Kind::Whole) {
        field->setRange(50, 250);
        field->setStep(1);
    } else {
        field->setRange(10, 200);
        field->setStep(0.1L);
    }
    // The geometry test reads its edges from this size: 105 wide gives columns 0 to 104, 20 high
    // gives rows 0 to 19.
    field->resize(105, 20);
    return field;
}

// A spin field after a plain field, in an active window, with the focus in
// the spin field.
struct SpinRow {
    // Declared first because the initialisers below take its address as parent. As their parent it
    // also deletes the three fields.
    Host host;
    FlatLineEdit* before = new FlatLineEdit(&host);
    // Holds the spin field during construction only. The constructor releases it, so that the host
    // alone deletes it; afterwards this is null and `field` is the pointer to use.
    std::unique_ptr<SpinField> owned;
    SpinField* field;
    FlatLineEdit* after = new FlatLineEdit(&host);

    // Shows nothing and sets no focus itself: a test calls host.showActive() first and then gives
    // the focus to the field it needs.
    explicit SpinRow(Kind kind) : owned(makeField(kind, Settings::French, &host)) {
        field = owned.release();
        before->setGeometry(10, 10, 105, 20);
        field->move(10, 40);
        after->setGeometry(10, 70, 105, 20);
        // The spin field was created after `after`: put it back between.
        QWidget::setTabOrder(before, field);
        // Together the two calls chain before, field, after. The leaving test presses Tab twice
        // and counts on that order.
        QWidget::setTabOrder(field, after);
    }
};

// Finds a button by its object name among the field's descendants. The result is null when no
// button has that name.
QAbstractButton* arrow(SpinField& field, const char* name) {
    return field.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

class SpinFieldTest : public QObject {
    Q_OBJECT

private slots:
    void keystrokeFilter_data();
    void keystrokeFilter();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void controlKeysWork();
    void pasteIsNotFiltered();
    void wheelStepsOnlyWithTheFocus_data();
    void wheelStepsOnlyWithTheFocus();
    void upAndDownKeys_data();
    void upAndDownKeys();
    void arrowButtonsSitSideBySideAtTheRightEnd();
    void arrowButtonsStepWithoutTakingTheFocus();
    void heldArrowRepeatsAfterADelay();
    void leavingPutsTheValueWithinTheRange_data();
    void leavingPutsTheValueWithinTheRange();
    void anotherWindowTakingTheFocusChangesNothing();
};

// Each row gives the keys typed, the text left in the field and the number of refused keys. The
// filter judges one character at a time and does not ask whether the whole text makes a number.
void SpinFieldTest::keystrokeFilter_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    const Settings fr = Settings::French;
    const Settings en = Settings::English;
    QTest::newRow("height: digits") << Kind::Whole << fr << "172"
                                    << "172" << 0;
    // Both signs pass although "+-1" is no number: sense is not checked while typing.
    QTest::newRow("height: signs") << Kind::Whole << fr << "+-1"
                                   << "+-1" << 0;
    // The separator passes in a whole-number field too; what "1,5" is worth there is settled
    // later, when stepping or leaving.
    QTest::newRow("height: the decimal separator too") << Kind::Whole << fr << "1,5"
                                                       << "1,5" << 0;
    // A refused key is dropped and typing goes on: 1 stays, a beeps, 7 is added, which leaves
    // "17".
    QTest::newRow("height: a letter beeps") << Kind::Whole << fr << "1a7"
                                            << "17" << 1;
    QTest::newRow("height: Enter beeps") << Kind::Whole << fr << "17\r"
                                         << "17" << 1;
    QTest::newRow("weight: digits and comma") << Kind::Decimal << fr << "81,8"
                                              << "81,8" << 0;
    // Only the separator of the settings passes. The point is dropped and not turned into a comma,
    // so "81.8" ends as "818"; the keypad's decimal key behaves otherwise, see its own test.
    QTest::newRow("weight: a point beeps under French settings") << Kind::Decimal << fr << "81.8"
                                                                 << "818" << 1;
    QTest::newRow("weight: a blank beeps") << Kind::Decimal << fr << "8 1"
                                           << "81" << 1;
    // Six characters, six beeps. The text is decoded from UTF-8 so that the euro sign and the
    // accented letter count as one key each.
    QTest::newRow("weight: other characters beep")
        << Kind::Decimal << fr << QString::fromUtf8("e€()/é") << "" << 6;
    // The comma is typed, Backspace removes it, then 8 is added: "81," becomes "81" and ends as
    // "818". Backspace is an editing key and must not beep.
    QTest::newRow("weight: Backspace works") << Kind::Decimal << fr << "81,\b8"
                                             << "818" << 0;
    QTest::newRow("weight, English: the point") << Kind::Decimal << en << "81.8"
                                                << "81.8" << 0;
    QTest::newRow("weight, English: a comma beeps") << Kind::Decimal << en << "81,8"
                                                    << "818" << 1;
    // The point stays and the comma goes: "1.5,0" becomes "1.50" with one beep.
    QTest::newRow("height, English: the point, not the comma") << Kind::Whole << en << "1.5,0"
                                                               << "1.50" << 1;
}

void SpinFieldTest::keystrokeFilter() {
    QFETCH(Kind, kind);
    QFETCH(Settings, settings);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    const std::unique_ptr<SpinField> field = makeField(kind, settings);
    // The signal stands for the beep, which a test could not hear.
    QSignalSpy rejected(field.get(), &FlatLineEdit::testHookKeyRejected);
    QSignalSpy returnPressed(field.get(), &QLineEdit::returnPressed);
    testing::typeKeys(field.get(), typed);
    QCOMPARE(field->text(), expected);
    QCOMPARE(rejected.count(), beeps);
    // Holds for the Enter row as well: the key is refused before QLineEdit can announce it as
    // returnPressed.
    QCOMPARE(returnPressed.count(), 0);
}

// The keypad's decimal key gives '.' under most layouts, ',' under some.
void SpinFieldTest::keypadDecimalKeyTypesTheSeparator_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const Settings fr = Settings::French;
    const Settings en = Settings::English;
    QTest::newRow("weight, French: the keypad's point")
        << Kind::Decimal << fr << int(Qt::Key_Period) << "72,4";
    QTest::newRow("weight, French: the keypad's comma")
        << Kind::Decimal << fr << int(Qt::Key_Comma) << "72,4";
    QTest::newRow("weight, English: the keypad's point")
        << Kind::Decimal << en << int(Qt::Key_Period) << "72.4";
    QTest::newRow("weight, English: the keypad's comma")
        << Kind::Decimal << en << int(Qt::Key_Comma) << "72.4";
    // As with ordinary typing, a whole-number field accepts the separator and shows "72,4".
    QTest::newRow("height, French: as any separator typed")
        << Kind::Whole << fr << int(Qt::Key_Period) << "72,4";
}

void SpinFieldTest::keypadDecimalKeyTypesTheSeparator() {
    QFETCH(Kind, kind);
    QFETCH(Settings, settings);
    QFETCH(int, key);
    QFETCH(QString, expected);
    const std::unique_ptr<SpinField> field = makeField(kind, settings);
    QSignalSpy rejected(field.get(), &FlatLineEdit::testHookKeyRejected);
    // The character the key event carries goes with the key, not with the settings. The field must
    // therefore replace it where the two differ, for example "." by "," under French settings.
    const QString shown = key == Qt::Key_Period ? QStringLiteral(".") : QStringLiteral(",");
    // Types 7 and 2 and looks at the last character after each, to show that keypad digits go in
    // unchanged before the decimal key is tried.
    for (const auto& [k, text] : {std::pair{Qt::Key_7, "7"}, std::pair{Qt::Key_2, "2"}}) {
        QTest::keyClick(field.get(), k, Qt::KeypadModifier);
        QCOMPARE(field->text().right(1), QString::fromLatin1(text));
    }
    // sendKeyEvent is used because it takes the text of the event as an argument, whereas keyClick
    // works it out from the key.
    QTest::sendKeyEvent(QTest::Click, field.get(), Qt::Key(key), shown, Qt::KeypadModifier);
    QTest::keyClick(field.get(), Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(field->text(), expected);
    QCOMPARE(rejected.count(), 0);
    // One edit of the user's, which Undo takes back as typing.
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    // Only the length is compared, since how much one Undo takes back is left open. A separator
    // put in with setText would have cleared the undo history, and Ctrl+Z would then change
    // nothing.
    QVERIFY(field->text().size() < expected.size());
}

// Walks one text through the editing keys: "81,8" loses its first digit, ",8" is selected and cut,
// Undo brings it back, and Ctrl+A selects the whole. Each step starts from the cursor and text the
// previous one left, so their order matters.
void SpinFieldTest::controlKeysWork() {
    const std::unique_ptr<SpinField> field = makeField(Kind::Decimal);
    QSignalSpy rejected(field.get(), &FlatLineEdit::testHookKeyRejected);
    field->setText(QStringLiteral("81,8"));
    QTest::keyClick(field.get(), Qt::Key_Home);
    QTest::keyClick(field.get(), Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral("1,8"));
    // Moves the cursor from before the 1 to after it, so that Shift+End selects ",8" and not the
    // whole text.
    QTest::keyClick(field.get(), Qt::Key_Right);
    QTest::keyClick(field.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QStringLiteral(",8"));
    QTest::keyClick(field.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(",8"));
    QTest::keyClick(field.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("1,8"));
    QTest::keyClick(field.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("1,8"));
    // The shortcuts use letter keys (X, Z, A), which the filter must let through when Control is
    // held.
    QCOMPARE(rejected.count(), 0);
}

// The filter works on keys, not on text: "abc 1.5" arrives whole by Ctrl+V although a typed letter
// is refused. The stepping and leaving code must therefore cope with any text.
void SpinFieldTest::pasteIsNotFiltered() {
    const std::unique_ptr<SpinField> field = makeField(Kind::Whole);
    QGuiApplication::clipboard()->setText(QStringLiteral("abc 1.5"));
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("abc 1.5"));
}

// Angles are in Qt's unit, where 120 is one notch of a usual wheel. The `taken` column tells
// whether the field accepts the event or leaves it to its parent, for instance to scroll.
void SpinFieldTest::wheelStepsOnlyWithTheFocus_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("taken");
    QTest::newRow("height, focused: one notch up")
        << Kind::Whole << true << QList<int>{120} << "168" << true;
    // -240 is two notches in one event and must give two steps: 167 to 165.
    QTest::newRow("height, focused: two notches down at once")
        << Kind::Whole << true << QList<int>{-240} << "165" << true;
    // 60 + 30 + 30 makes 120, so the field has to keep the remainder from one event to the next,
    // as fine-grained wheels and touchpads need.
    QTest::newRow("height, focused: half notches add up to one")
        << Kind::Whole << true << QList<int>{60, 30, 30} << "168" << true;
    // 90 is short of a notch and the value stays, yet the event is taken; otherwise the parent
    // would react to the same turn.
    QTest::newRow("height, focused: less than a notch changes nothing")
        << Kind::Whole << true << QList<int>{90} << "167" << true;
    QTest::newRow("weight, focused: one notch down")
        << Kind::Decimal << true << QList<int>{-120} << "81,7" << true;
    QTest::newRow("height, not focused: unchanged, left to the parent")
        << Kind::Whole << false << QList<int>{120} << "167" << false;
    QTest::newRow("weight, not focused: unchanged, left to the parent")
        << Kind::Decimal << false << QList<int>{-120, -120} << "81,8" << false;
}

void SpinFieldTest::wheelStepsOnlyWithTheFocus() {
    QFETCH(Kind, kind);
    QFETCH(bool, focused);
    QFETCH(QList<int>, angles);
    QFETCH(QString, expected);
    QFETCH(bool, taken);
    SpinRow row(kind);
    row.field->setText(kind == Kind::Whole ? QStringLiteral("167") : QStringLiteral("81,8"));
    QVERIFY(row.host.showActive());
    QWidget* const focus = focused ? static_cast<QWidget*>(row.field) : row.before;
    focus->setFocus(Qt::TabFocusReason);
    for (const int angle : angles) {
        // Checked for every event of the row, so a part of a notch has to be taken just as a full
        // one is.
        QCOMPARE(testing::turnWheel(row.field, angle), taken);
    }
    QCOMPARE(row.field->text(), expected);
    // A wheel turn must not bring the focus either, as it would to a widget whose policy is
    // Qt::WheelFocus.
    QCOMPARE(QApplication::focusWidget(), focus);
}

// A step reads the text, adds or subtracts one step, then brings the result within the range. Text
// that cannot be read counts as the minimum.
void SpinFieldTest::upAndDownKeys_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    const Settings fr = Settings::French;
    QTest::newRow("weight 81,8 up") << Kind::Decimal << fr << "81,8" << true << "81,9";
    QTest::newRow("weight 81,8 down") << Kind::Decimal << fr << "81,8" << false << "81,7";
    QTest::newRow("weight 10 down stays") << Kind::Decimal << fr << "10" << false << "10";
    // 199.95 + 0.1 is 200.05, beyond the maximum, so the field shows 200.
    QTest::newRow("weight 199,95 up stops at the top")
        << Kind::Decimal << fr << "199,95" << true << "200";
    // The narrow no-break space and the currency sign are skipped when reading: 100.5 + 0.1 gives
    // "100,6", written without either of them.
    QTest::newRow("weight with currency and blanks") << Kind::Decimal << fr
                                                     << QString::fromUtf8(
                                                            "1\u202F"
                                                            "00,5 €")
                                                     << true << "100,6";
    // Zero is a readable number: 0 + 0.1 is still below 10, so the result is the minimum itself.
    // Compare the next row, where the step is added to the minimum.
    QTest::newRow("weight 00,00 up gives the minimum")
        << Kind::Decimal << fr << "00,00" << true << "10";
    QTest::newRow("weight not a number: from the minimum")
        << Kind::Decimal << fr << "abc" << true << "10,1";
    // Empty counts as 10; a step down would give 9.9, which the range brings back to 10.
    QTest::newRow("weight empty: from the minimum") << Kind::Decimal << fr << "" << false << "10";
    QTest::newRow("weight, English: 81.8 up")
        << Kind::Decimal << Settings::English << "81.8" << true << "81.9";
    QTest::newRow("height 000 up gives 50") << Kind::Whole << fr << "000" << true << "50";
    QTest::newRow("height 167 up") << Kind::Whole << fr << "167" << true << "168";
    QTest::newRow("height 167 down") << Kind::Whole << fr << "167" << false << "166";
    QTest::newRow("height 250 up stays") << Kind::Whole << fr << "250" << true << "250";
    // The step comes before the range: 300 - 1 is 299, then 250. Limiting first would give 249.
    QTest::newRow("height 300 down comes within range")
        << Kind::Whole << fr << "300" << false << "250";
    // 1,5 cannot be read as a whole number, so the step starts from 50 and gives 51, not 50 as for
    // "000".
    QTest::newRow("height 1,5 is no whole number: from the minimum")
        << Kind::Whole << fr << "1,5" << true << "51";
}

void SpinFieldTest::upAndDownKeys() {
    QFETCH(Kind, kind);
    QFETCH(Settings, settings);
    QFETCH(QString, initial);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    const std::unique_ptr<SpinField> field = makeField(kind, settings);
    QSignalSpy rejected(field.get(), &FlatLineEdit::testHookKeyRejected);
    // setText goes round the keystroke filter, which is how "abc" can be in the field at all.
    field->setText(initial);
    QTest::keyClick(field.get(), up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(field->text(), expected);
    QCOMPARE(rejected.count(), 0);
}

void SpinFieldTest::arrowButtonsSitSideBySideAtTheRightEnd() {
    const std::unique_ptr<SpinField> field = makeField(Kind::Whole);
    // A widget resized while hidden gets its resize event when shown, so the buttons' places are
    // read after this.
    field->show();
    QAbstractButton* up = arrow(*field, "upButton");
    QAbstractButton* down = arrow(*field, "downButton");
    QVERIFY(up != nullptr);
    QVERIFY(down != nullptr);
    // QRect::right() is the last column inside the rectangle, hence the + 1: the buttons touch
    // without a gap or an overlap.
    QCOMPARE(up->geometry().right() + 1, down->geometry().left());
    // At width 105 the down button ends at column 103, which leaves column 104 free at the edge.
    // The rows work likewise: top 1 and height 18 leave one row above and one below.
    QCOMPARE(down->geometry().right(), field->width() - 2);
    QCOMPARE(up->geometry().top(), 1);
    QCOMPARE(up->height(), field->height() - 2);
    QCOMPARE(down->geometry().top(), up->geometry().top());
    QCOMPARE(up->focusPolicy(), Qt::NoFocus);
    QCOMPARE(down->focusPolicy(), Qt::NoFocus);

    // A long text, scrolled to its end, stops before the buttons: with the
    // buttons out of the way, nothing but background is painted where they sit.
    field->setText(QStringLiteral("888888888888888888888888888888"));
    // Moves the cursor to the end without selecting, which scrolls the text; a selection would
    // paint its own colour into the image.
    field->end(false);
    const QRect buttons = up->geometry().united(down->geometry());
    up->hide();
    down->hide();
    // Widget coordinates are used below as pixel coordinates, which needs a device pixel ratio of
    // 1.
    const QImage image = field->grab().toImage();
    for (int x = buttons.left(); x <= buttons.right(); ++x) {
        for (int y = buttons.top(); y <= buttons.bottom(); ++y) {
            QCOMPARE(image.pixelColor(x, y), testing::kWhite);
        }
    }
    // ... and the text reaches close to them.
    bool inkBeforeButtons = false;
    // Six columns are searched and one pixel that is not white is enough. Without this, a text
    // area that stops far too early would pass the check above.
    for (int x = buttons.left() - 6; x < buttons.left(); ++x) {
        for (int y = buttons.top(); y <= buttons.bottom(); ++y) {
            inkBeforeButtons |= image.pixelColor(x, y) != testing::kWhite;
        }
    }
    QVERIFY(inkBeforeButtons);
    up->show();
    down->show();
    field->setText(QStringLiteral("167"));
    // The buttons must follow a later resize too: 200 - 2 is 198.
    field->resize(200, 20);
    QCOMPARE(down->geometry().right(), 198);
}

void SpinFieldTest::arrowButtonsStepWithoutTakingTheFocus() {
    SpinRow row(Kind::Decimal);
    row.field->setText(QStringLiteral("81,8"));
    QVERIFY(row.host.showActive());
    // The focus is put in the other field on purpose: unlike the wheel, the buttons step without
    // the spin field having it.
    row.before->setFocus();
    QAbstractButton* up = arrow(*row.field, "upButton");
    QAbstractButton* down = arrow(*row.field, "downButton");

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(row.field->text(), QStringLiteral("81,9"));
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(row.field->text(), QStringLiteral("81,7"));
    // Only the two buttons are ruled out as holders of the focus; whether it stays or goes to the
    // spin field is left open.
    QVERIFY(QApplication::focusWidget() != up);
    QVERIFY(QApplication::focusWidget() != down);
}

void SpinFieldTest::heldArrowRepeatsAfterADelay() {
    const std::unique_ptr<SpinField> field = makeField(Kind::Whole);
    field->setText(QStringLiteral("167"));
    field->show();
    QAbstractButton* up = arrow(*field, "upButton");
    QCOMPARE(up->autoRepeatDelay(), 400);
    QCOMPARE(up->autoRepeatInterval(), 100);

    // One step at the press; none more before the delay is over.
    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("168"));
    // 300 ms stays under the delay of 400 ms, so no repeat may have come yet.
    QTest::qWait(300);
    QCOMPARE(field->text(), QStringLiteral("168"));
    // Then it repeats while held.
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("170"), 2000);
    QTest::mouseRelease(up, Qt::LeftButton);
    // Read after the release, because the repeat may have passed 170 by then. The wait that
    // follows is three intervals long and would show a repeat still running.
    const QString released = field->text();
    QTest::qWait(300);
    QCOMPARE(field->text(), released);

    // Held at the top, it stays at the bound.
    field->setText(QStringLiteral("249"));
    QTest::mousePress(up, Qt::LeftButton);
    // 700 ms covers the delay and some repeats: the press reaches 250, and the later steps must
    // stay there.
    QTest::qWait(700);
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("250"));
}

// Leaving corrects only a readable value outside the range. Anything else keeps the text exactly
// as typed, whereas a step would rewrite it.
void SpinFieldTest::leavingPutsTheValueWithinTheRange_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("expected");
    QTest::newRow("height 000 gives 50") << Kind::Whole << "000"
                                         << "50";
    QTest::newRow("height 300 gives 250") << Kind::Whole << "300"
                                          << "250";
    QTest::newRow("height -5 gives 50") << Kind::Whole << "-5"
                                        << "50";
    // 167 is within the range, so even the plus sign stays; the trailing zero of "81,80" below is
    // kept for the same reason.
    QTest::newRow("height in range unchanged") << Kind::Whole << "+167"
                                               << "+167";
    // Unreadable text is left alone here, while Up and Down take it as the minimum.
    QTest::newRow("height 1,5 is no number: unchanged") << Kind::Whole << "1,5"
                                                        << "1,5";
    QTest::newRow("height empty: unchanged") << Kind::Whole << ""
                                             << "";
    QTest::newRow("weight 00,00 gives 10") << Kind::Decimal << "00,00"
                                           << "10";
    QTest::newRow("weight 250,5 gives 200") << Kind::Decimal << "250,5"
                                            << "200";
    // 1E400 is more than a double can hold, and must still count as too large rather than as
    // unreadable.
    QTest::newRow("weight 1E400 gives 200") << Kind::Decimal << "1E400"
                                            << "200";
    // Parentheses make the amount negative: -81.8 lies below the range and gives 10. Read without
    // them, 81.8 would be in range and the text would stay.
    QTest::newRow("weight in parentheses gives 10") << Kind::Decimal << "(81,8)"
                                                    << "10";
    QTest::newRow("weight in range unchanged") << Kind::Decimal << "81,80"
                                               << "81,80";
    QTest::newRow("weight sign alone: unchanged") << Kind::Decimal << "-"
                                                  << "-";
}

void SpinFieldTest::leavingPutsTheValueWithinTheRange() {
    QFETCH(Kind, kind);
    QFETCH(QString, initial);
    QFETCH(QString, expected);
    SpinRow row(kind);
    row.field->setText(initial);
    QVERIFY(row.host.showActive());
    row.before->setFocus();
    // Arrives by Tab from the field before, to show that taking the focus corrects nothing: the
    // text is still the initial one.
    QTest::keyClick(row.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), row.field);
    QCOMPARE(row.field->text(), initial);

    QTest::keyClick(row.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), row.after);
    QCOMPARE(row.field->text(), expected);
}

// Losing the focus to another window is not leaving the field: 300 must survive the switch, or a
// glance at another window would change what was typed.
void SpinFieldTest::anotherWindowTakingTheFocusChangesNothing() {
    SpinRow row(Kind::Whole);
    row.field->setText(QStringLiteral("300"));
    QVERIFY(row.host.showActive());
    row.field->setFocus(Qt::TabFocusReason);
    Host other;
    QVERIFY(other.showActive());
    QCOMPARE(row.field->text(), QStringLiteral("300"));

    // Back in the first window the focus returns to the field without a setFocus. The field is
    // then left in earnest, this time as by a mouse click, and 300 becomes 250.
    QVERIFY(row.host.showActive());
    QCOMPARE(QApplication::focusWidget(), row.field);
    row.after->setFocus(Qt::MouseFocusReason);
    QCOMPARE(row.field->text(), QStringLiteral("250"));
}

}  // namespace kalimbra

// Supplies main() with the QApplication that widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(kalimbra::SpinFieldTest)
#include "spin_field_test.moc"
