// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "components/fields/date_mask_edit.h"
#include "components/fields/spin_field.h"
#include "components/texts/date_field_rule.h"
#include "components/texts/short_date_format.h"
#include "field_fixture.h"

namespace kalimbra {

using testing::Host;
using testing::ModalBoxWatcher;

namespace {

// The full text expected in the error box when the check on leaving the field fails. It is decoded
// from UTF-8 because of its accented letter.
const QString kCheckMessage = QString::fromUtf8(
    "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications.");

// The birth-date field between a field before it and one after it, as in the
// main window's tab order, in an active window.
struct DateRow {
    // The host has to stay the first member: members are initialised in the order they are
    // declared, and the three fields take it as their parent. As the parent it also deletes them,
    // so the row has no destructor. Creating the fields in this order gives the Tab order before,
    // field, after.
    Host host;
    FlatLineEdit* before = new FlatLineEdit(&host);
    DateMaskEdit* field = new DateMaskEdit(u'/', &host);
    SpinField* after = new SpinField(SpinField::Kind::Whole, testing::frenchSettings(), &host);

    // The fields stand one below the other without overlap, so a mouse click meets just the one it
    // is aimed at. The date goes in with a four-digit year and is shown as 17/06/77, the text most
    // tests of the row start from.
    DateRow() {
        before->setGeometry(10, 10, 105, 20);
        field->setGeometry(10, 40, 105, 20);
        after->setGeometry(10, 70, 105, 20);
        after->setRange(50, 250);
        after->setText(QStringLiteral("167"));
        field->setDateText(QStringLiteral("17/06/1977"));
    }

    // Shown, with the focus entered into the date field with Tab.
    bool enterWithTab() {
        if (!host.showActive()) {
            return false;
        }
        // The focus starts in the field before, so that the date field is entered by a real Tab
        // key and not by a call to setFocus. The text it holds at that moment is the one Escape
        // brings back.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        return QApplication::focusWidget() == field;
    }

    // Once the error box has closed: the field is the window's focus widget,
    // and the keyboard focus when the window is active again. (The offscreen
    // platform leaves no window active when a box closes; a real one hands the
    // activation back.)
    bool focusReturns() {
        // The order matters: the box has to be gone before the window can be active again, and the
        // host's own focus widget is read before showActive, since a window remembers it even
        // while inactive. Only then can the application's focus widget be compared.
        if (!QTest::qWaitFor([this] { return QApplication::activeModalWidget() == nullptr; }) ||
            host.focusWidget() != field || !host.showActive()) {
            return false;
        }
        return QApplication::focusWidget() == field;
    }
};

// Text shaping warns once for each script the test's fonts cannot shape; a
// field checks what it shows, so these warnings say nothing about it.
class ShapingWarningsMuted {
public:
    // Mutes the warnings from construction to destruction, when the earlier handler is put back.
    // Only one such object may live at a time: a second would store handle itself as the previous
    // handler, and handle would then call itself without end.
    ShapingWarningsMuted() { s_previous = qInstallMessageHandler(&ShapingWarningsMuted::handle); }
    ~ShapingWarningsMuted() { qInstallMessageHandler(s_previous); }
    ShapingWarningsMuted(const ShapingWarningsMuted&) = delete;
    ShapingWarningsMuted& operator=(const ShapingWarningsMuted&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Only messages that begin with this text are dropped; others go on to the handler that
        // was installed before.
        if (!message.trimmed().startsWith(QLatin1String("OpenType support missing for"))) {
            s_previous(type, context, message);
        }
    }

    // Static because a Qt message handler is a plain function and gets no object to read the
    // earlier handler from.
    static inline QtMessageHandler s_previous = nullptr;
};

// Lets queued work (a deferred error box) run.
void settle() {
    // qWait runs the event loop while it waits. Tests call this before they check that no box, or
    // no further box, has come up; without it they would look before a deferred box had its chance
    // to appear.
    QTest::qWait(50);
}

}  // namespace

// The first tests work on a lone field and look at its text, caret and rejected keys. The later
// ones build a DateRow, because the check on leaving and the text Escape restores depend on the
// focus entering and leaving the field in an active window.
class DateMaskEditTest : public QObject {
    Q_OBJECT

private slots:
    void textsGoInThroughTheRule_data();
    void textsGoInThroughTheRule();
    void typing_data();
    void typing();
    void otherSeparators_data();
    void otherSeparators();
    void everySeparatorOfTheSettingsFitsTheMask();
    void escapeRestoresTheTextOnEntry();
    void failedCheckKeepsTheFocus_data();
    void failedCheckKeepsTheFocus();
    void noCheckWithoutAChangeOrWithAYear_data();
    void noCheckWithoutAChangeOrWithAYear();
    void noCheckWhenAnotherWindowTakesTheFocus();
    void escapeAfterAFailedCheckLetsTheFocusGo();
    void pasteFitsTheTextThroughTheRule_data();
    void pasteFitsTheTextThroughTheRule();
    void editMenuPasteFitsTheTextToo();
    void readOnlyFieldTakesNoTypingAndRunsNoCheck();
};

void DateMaskEditTest::textsGoInThroughTheRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("sample birth date") << "17/06/1977"
                                       << "17/06/77"
                                       << "17/06/77";
    // A short day or month is moved to the right of its two positions. An empty position is an
    // underscore in the shown text and a blank in the text read back, so 5 gives _5 on screen and
    // a blank and 5 when read.
    QTest::newRow("day and month without zeros") << "5/3/2024"
                                                 << "_5/_3/24"
                                                 << " 5/ 3/24";
    QTest::newRow("empty") << ""
                           << "__/__/__"
                           << "  /  /  ";
    // Each part keeps its last two characters: 2005 gives 05, 1203 gives 03 and 2024 gives 24.
    QTest::newRow("over-long") << "2005/1203/2024"
                               << "05/03/24"
                               << "05/03/24";
}

void DateMaskEditTest::textsGoInThroughTheRule() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    DateMaskEdit field(u'/');
    // A new field shows the empty mask before any text is set.
    QCOMPARE(field.displayText(), QStringLiteral("__/__/__"));
    field.setDateText(text);
    QCOMPARE(field.displayText(), shown);
    QCOMPARE(field.dateText(), read);
    // Six digits and two separators; the length does not depend on the text put in.
    QCOMPARE(field.maxLength(), 8);
}

void DateMaskEditTest::typing_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("beeps");
    // A selection of length 0 is the caret alone.
    QTest::newRow("a digit replaces the character at the caret") << "17/06/77" << 0 << 0 << "2"
                                                                 << "27/06/77" << 1 << 0;
    // The 8 goes into position 1, and the caret, now in front of the separator at position 2,
    // moves on to 3, where the month begins.
    QTest::newRow("the caret passes over the separator") << "17/06/77" << 1 << 0 << "8"
                                                         << "18/06/77" << 3 << 0;
    QTest::newRow("the separator moves past the next separator") << "17/06/77" << 1 << 0 << "/"
                                                                 << "17/06/77" << 3 << 0;
    QTest::newRow("the separator from the month to the year") << "17/06/77" << 4 << 0 << "/"
                                                              << "17/06/77" << 6 << 0;
    QTest::newRow("a whole date over the selected text") << "17/06/77" << 0 << 8 << "050324"
                                                         << "05/03/24" << 8 << 0;
    QTest::newRow("a date typed with its separators") << "__/__/__" << 0 << 0 << "12/03/24"
                                                      << "12/03/24" << 8 << 0;
    // Typed digits stay where they were typed: 5 and the separator give 5_, while setDateText puts
    // the same day in as _5.
    QTest::newRow("short sub-fields ended by the separator") << "__/__/__" << 0 << 0 << "5/3/24"
                                                             << "5_/3_/24" << 8 << 0;
    QTest::newRow("nothing past the last position") << "17/06/77" << 8 << 0 << "9"
                                                    << "17/06/77" << 8 << 0;
    QTest::newRow("a letter beeps and changes nothing") << "17/06/77" << 3 << 0 << "a"
                                                        << "17/06/77" << 3 << 1;
    QTest::newRow("a blank beeps") << "17/06/77" << 3 << 0 << " "
                                   << "17/06/77" << 3 << 1;
    // One beep for each rejected character, so two here, and the caret stays at 3.
    QTest::newRow("another separator beeps") << "17/06/77" << 3 << 0 << ".-"
                                             << "17/06/77" << 3 << 2;
    QTest::newRow("signs beep") << "17/06/77" << 3 << 0 << "+,"
                                << "17/06/77" << 3 << 2;
    QTest::newRow("Backspace clears the digit before the caret") << "17/06/77" << 8 << 0 << "\b"
                                                                 << "17/06/7_" << 7 << 0;
    // From 6 the caret steps back over the separator at 5, clears the 6 of the month at 4 and
    // stops there.
    QTest::newRow("Backspace passes over a separator") << "17/06/77" << 6 << 0 << "\b"
                                                       << "17/0_/77" << 4 << 0;
    QTest::newRow("Backspace twice") << "17/06/77" << 8 << 0 << "\b\b"
                                     << "17/06/__" << 6 << 0;
    QTest::newRow("Backspace at the start changes nothing") << "17/06/77" << 0 << 0 << "\b"
                                                            << "17/06/77" << 0 << 0;
    QTest::newRow("Delete clears the digit at the caret") << "17/06/77" << 0 << 0 << "\x7f"
                                                          << "_7/06/77" << 0 << 0;
    // The selection covers positions 1 to 6. The four digits among them become empty and the
    // separators at 2 and 5 stay, so the first and last digits are left; the caret goes to the
    // start of the selection.
    QTest::newRow("Delete on a selection keeps the separators") << "17/06/77" << 1 << 6 << "\x7f"
                                                                << "1_/__/_7" << 1 << 0;
    QTest::newRow("Backspace on the whole text") << "17/06/77" << 0 << 8 << "\b"
                                                 << "__/__/__" << 0 << 0;
    // The two Backspaces empty positions 7 and 6, and 9 and 8 then fill 6 and 7 in turn, which
    // takes the caret back to the end.
    QTest::newRow("digits after erasing") << "17/06/77" << 8 << 0 << "\b\b98"
                                          << "17/06/98" << 8 << 0;
}

void DateMaskEditTest::typing() {
    QFETCH(QString, initial);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(int, beeps);
    DateMaskEdit field(u'/');
    // testHookKeyRejected stands for the beep, which a test cannot hear; the spy has to be
    // connected before the keys are typed.
    QSignalSpy rejected(&field, &FlatLineEdit::testHookKeyRejected);
    field.setDateText(initial);
    if (selectionLength == 0) {
        field.setCursorPosition(selectionStart);
    } else {
        field.setSelection(selectionStart, selectionLength);
    }

    // Control characters in the string act as keys: \b is Backspace and \x7f is Delete, as the row
    // names say.
    testing::typeKeys(&field, keys);
    QCOMPARE(field.displayText(), shown);
    QCOMPARE(field.cursorPosition(), caret);
    QCOMPARE(rejected.count(), beeps);
    // Whatever the keys, the text keeps its eight positions: erasing empties a position and never
    // shortens the text.
    QCOMPARE(field.displayText().size(), 8);
}

void DateMaskEditTest::otherSeparators_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterTyping");
    // From the start, 1 replaces the 1 of the day, the dot moves the caret to the month, 2
    // replaces its 0, and the slash is rejected: 17.06.77 becomes 17.26.77.
    QTest::newRow("dots") << QChar(u'.') << "17.06.1977"
                          << "17.06.77"
                          << "1.2/"
                          << "17.26.77";
    QTest::newRow("dashes") << QChar(u'-') << "5-3-2024"
                            << "_5-_3-24"
                            << "1-2."
                            << "15-23-24";
    // In a QLineEdit input mask a backslash escapes the character after it, so as a separator it
    // has to come through as itself. Each is doubled here only for the C++ literal.
    QTest::newRow("a mask character") << QChar(u'\\') << "17\\06\\1977"
                                      << "17\\06\\77"
                                      << "1\\2/"
                                      << "17\\26\\77";
}

void DateMaskEditTest::otherSeparators() {
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, afterTyping);
    DateMaskEdit field(separator);
    QSignalSpy rejected(&field, &FlatLineEdit::testHookKeyRejected);
    QCOMPARE(field.dateSeparator(), separator);
    field.setDateText(text);
    QCOMPARE(field.displayText(), shown);

    // The last typed character is another separator: it beeps.
    field.setCursorPosition(0);
    testing::typeKeys(&field, typed);
    QCOMPARE(field.displayText(), afterTyping);
    QCOMPARE(rejected.count(), 1);
}

// Every character the regional settings can hand to a date field as its
// separator: the field shows the date-field rule's text for a date of the
// settings' format, reads it back, and passes over the separator when it is
// typed.
void DateMaskEditTest::everySeparatorOfTheSettingsFitsTheMask() {
    // The loop below builds a field for one separator after another, many in scripts the test's
    // fonts may lack; without this the log would fill with shaping warnings.
    const ShapingWarningsMuted muted;
    QStringList wrong;
    int separators = 0;
    // The counter is wider than 16 bits on purpose: a char16_t is never above 0xFFFF, so it would
    // wrap to 0 and the loop would not end.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const QChar c(code);
        const ShortDateFormat date = numericShortDateFormat(QStringLiteral("dd%1MM%1yyyy").arg(c));
        // A character that does not come back as the format's separator cannot reach a field from
        // the settings, so it is not tested.
        if (date.separator != c) {
            continue;
        }
        ++separators;
        const QString examDate = QDate(2024, 3, 5).toString(date.format);
        DateMaskEdit field(c);
        field.setDateText(examDate);
        // Taken before the keys are typed, since the field is compared twice: once with the date
        // as set, and once after typing.
        const QString shown = field.displayText();
        field.setCursorPosition(0);
        // On 05, 03 and 24 the 1 makes the day 15, the separator moves the caret to the month, and
        // the 2 makes that 23. If the separator were not passed over, the 2 would land elsewhere
        // and the text would differ.
        testing::typeKeys(&field, QStringLiteral("1") + c + QStringLiteral("2"));
        const QString expected =
            QStringLiteral("05") + c + QStringLiteral("03") + c + QStringLiteral("24");
        const QString typed =
            QStringLiteral("15") + c + QStringLiteral("23") + c + QStringLiteral("24");
        if (fitDateFieldText(examDate, c) != expected || shown != expected ||
            field.dateText() != typed) {
            // Failures are gathered and not checked one by one, so that a single run names every
            // separator that goes wrong.
            wrong << QStringLiteral("U+%1: %2, then %3")
                         .arg(code, 4, 16, QLatin1Char('0'))
                         .arg(shown, field.displayText());
        }
    }
    // Guards against an empty pass: if the format function accepted no separator, the list of
    // wrong ones would be empty too.
    QVERIFY(separators > 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void DateMaskEditTest::escapeRestoresTheTextOnEntry() {
    DateRow row;
    QVERIFY(row.enterWithTab());
    row.field->setCursorPosition(0);
    // The four digits make 01/01/77 and leave the caret at 6. The first Backspace steps over the
    // separator and clears position 4, the second clears 3, which gives 01/__/77.
    testing::typeKeys(row.field, QStringLiteral("0101\b\b"));
    QCOMPARE(row.field->displayText(), QStringLiteral("01/__/77"));

    testing::typeKeys(row.field, QStringLiteral("\x1b"));
    QCOMPARE(row.field->displayText(), QStringLiteral("17/06/77"));
    // Escape restores the text but does not leave the field.
    QCOMPARE(QApplication::focusWidget(), row.field);
}

void DateMaskEditTest::failedCheckKeepsTheFocus_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::newRow("last year digit erased, Tab") << "\b"
                                                 << "tab"
                                                 << "17/06/7_" << 7;
    // From 8 the two Backspaces empty the year and leave the caret at 6; the 7 then fills the
    // first year position, so the text is 17/06/7_ with the caret at 7.
    QTest::newRow("first year digit erased, Tab") << "\b\b7"
                                                  << "tab"
                                                  << "17/06/7_" << 7;
    QTest::newRow("year erased, Backtab") << "\b\b"
                                          << "backtab"
                                          << "17/06/__" << 6;
    QTest::newRow("year erased, click on another field") << "\b\b"
                                                         << "click"
                                                         << "17/06/__" << 6;
    QTest::newRow("first year digit erased, Enter") << "\x7f"
                                                    << "enter"
                                                    << "17/06/_7" << 6;
}

void DateMaskEditTest::failedCheckKeepsTheFocus() {
    QFETCH(QString, keys);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    DateRow row;
    QVERIFY(row.enterWithTab());
    // The Enter row uses Delete, which clears the digit at the caret, so it starts in front of the
    // year at 6. The other rows use Backspace and start at the end, 8.
    row.field->setCursorPosition(how == QLatin1String("enter") ? 6 : 8);
    testing::typeKeys(row.field, keys);
    // The watcher has to exist before the key or click that leaves the field, so that it is there
    // when the box comes up.
    ModalBoxWatcher boxes;

    if (how == QLatin1String("tab")) {
        QTest::keyClick(row.field, Qt::Key_Tab);
    } else if (how == QLatin1String("backtab")) {
        QTest::keyClick(row.field, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("click")) {
        QTest::mouseClick(row.after, Qt::LeftButton, {}, QPoint(10, 10));
    } else {
        QTest::keyClick(row.field, Qt::Key_Return);
    }

    // The box is deferred and may not be there when the key returns, so the comparison is retried
    // while events run.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.front(), kCheckMessage);
    QCOMPARE(boxes.icons.front(), QMessageBox::Critical);
    QVERIFY(row.focusReturns());
    QCOMPARE(row.field->displayText(), shown);
    // The caret comes back where the typing left it, so the user can go on at the missing digit.
    QCOMPARE(row.field->cursorPosition(), caret);
    // Giving the focus back must not start the check again: after the wait there is still just one
    // box.
    settle();
    QCOMPARE(boxes.texts.size(), 1);
}

void DateMaskEditTest::noCheckWithoutAChangeOrWithAYear_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    // The Backspaces empty the day and leave __/06/77. The text has changed, but with both year
    // digits present no box is expected.
    QTest::newRow("year complete, day erased") << "17/06/1977" << 2 << "\b\b";
    // Four Backspaces from 5 clear the month, pass over the separator and clear the day, leaving
    // __/__/77.
    QTest::newRow("year complete, day and month empty") << "17/06/1977" << 5 << "\b\b\b\b";
    QTest::newRow("empty field left unchanged") << "" << 0 << "";
    // The letter is rejected, so the field still holds the empty mask it had on entry and counts
    // as unchanged.
    QTest::newRow("a letter only") << "" << 0 << "x";
    // The last 7 is erased and typed again. What counts is the text compared with the one on
    // entry, not whether keys were pressed.
    QTest::newRow("changed and changed back") << "17/06/1977" << 8 << "\b7";
}

void DateMaskEditTest::noCheckWithoutAChangeOrWithAYear() {
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    DateRow row;
    // Set before the field is entered, so that this is the text a later change is measured
    // against.
    row.field->setDateText(initial);
    QVERIFY(row.enterWithTab());
    ModalBoxWatcher boxes;
    row.field->setCursorPosition(caret);
    testing::typeKeys(row.field, keys);

    QTest::keyClick(row.field, Qt::Key_Tab);
    settle();
    QCOMPARE(QApplication::focusWidget(), row.after);
    QCOMPARE(boxes.texts.size(), 0);
}

void DateMaskEditTest::noCheckWhenAnotherWindowTakesTheFocus() {
    DateRow row;
    QVERIFY(row.enterWithTab());
    ModalBoxWatcher boxes;
    row.field->setCursorPosition(8);
    // Leaves 17/06/7_, a text for which Tab would bring up the box; a change of window must not.
    testing::typeKeys(row.field, QStringLiteral("\b"));

    Host other;
    QVERIFY(other.showActive());
    settle();
    QCOMPARE(boxes.texts.size(), 0);

    // Back in the window, the field still holds its change and Escape still
    // brings back the text it had when it was entered.
    QVERIFY(row.host.showActive());
    // The focus may come back a little after the window is active, so this is retried.
    QTRY_COMPARE(QApplication::focusWidget(), row.field);
    testing::typeKeys(row.field, QStringLiteral("\x1b"));
    QCOMPARE(row.field->displayText(), QStringLiteral("17/06/77"));
}

void DateMaskEditTest::escapeAfterAFailedCheckLetsTheFocusGo() {
    DateRow row;
    QVERIFY(row.enterWithTab());
    row.field->setCursorPosition(8);
    testing::typeKeys(row.field, QStringLiteral("\b"));
    ModalBoxWatcher boxes;
    QTest::keyClick(row.field, Qt::Key_Tab);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(row.focusReturns());

    // The same unchanged text fails again; Escape then lets the focus go.
    QTest::keyClick(row.field, Qt::Key_Tab);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY(row.focusReturns());
    // Escape brings back 17/06/77, the text from before the first failed attempt. The focus coming
    // back after a box must therefore not count as a new entry, or Escape would restore 17/06/7_
    // and the check would fail for ever.
    testing::typeKeys(row.field, QStringLiteral("\x1b"));
    QCOMPARE(row.field->displayText(), QStringLiteral("17/06/77"));
    QTest::keyClick(row.field, Qt::Key_Tab);
    settle();
    QCOMPARE(QApplication::focusWidget(), row.after);
    QCOMPARE(boxes.texts.size(), 2);
}

void DateMaskEditTest::pasteFitsTheTextThroughTheRule_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("checkFails");
    QTest::newRow("a full date") << "05/03/2024"
                                 << "05/03/24" << false;
    QTest::newRow("a short date") << "5/3/2024"
                                  << "_5/_3/24" << false;
    QTest::newRow("a date and a line break") << "05/03/2024\n"
                                             << "05/03/24" << false;
    // Only 05/03 is taken, so the year stays empty, and leaving the field with Tab then brings up
    // the box.
    QTest::newRow("a date broken over two lines: its first line only") << "05/03\r\n2024"
                                                                       << "05/03/__" << true;
    // The paste goes through even though no digit fits: it replaces the old date with the empty
    // mask, which is a change without a year.
    QTest::newRow("words: nothing but empty positions") << "le 5 mars 2024 au matin"
                                                        << "__/__/__" << true;
    // An empty clipboard must not wipe the field; the text is the one on entry, so no check fails.
    QTest::newRow("empty clipboard: unchanged") << ""
                                                << "17/06/77" << false;
}

void DateMaskEditTest::pasteFitsTheTextThroughTheRule() {
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(bool, checkFails);
    DateRow row;
    QVERIFY(row.enterWithTab());
    ModalBoxWatcher boxes;
    QGuiApplication::clipboard()->setText(clipboard);
    // The caret stands in the middle with nothing selected: the expected texts show that a paste
    // replaces the whole date and is not inserted at the caret.
    row.field->setCursorPosition(3);

    QTest::keyClick(row.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(row.field->displayText(), shown);

    QTest::keyClick(row.field, Qt::Key_Tab);
    QTRY_COMPARE(boxes.texts.size(), checkFails ? 1 : 0);
}

void DateMaskEditTest::editMenuPasteFitsTheTextToo() {
    DateRow row;
    QVERIFY(row.enterWithTab());
    QGuiApplication::clipboard()->setText(QStringLiteral("5/3/2024"));
    // Clicked through the window, which opens the menu at the press on X11 and
    // at the release on Windows.
    QTest::mouseClick(row.host.windowHandle(), Qt::RightButton, {},
                      row.field->mapTo(&row.host, QPoint(10, 10)));
    QMenu* menu = nullptr;
    // The menu may open only after more events have run, so the popup is looked up again on each
    // try, and the pointer is kept from the try that succeeds.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* paste = testing::pasteEntry(menu);
    QVERIFY(paste != nullptr);
    // trigger runs the action without a click on the menu, so the menu stays open and is closed by
    // hand.
    paste->trigger();
    menu->close();
    QCOMPARE(row.field->displayText(), QStringLiteral("_5/_3/24"));
}

void DateMaskEditTest::readOnlyFieldTakesNoTypingAndRunsNoCheck() {
    DateRow row;
    // Read-only stops the user, not the program: setDateText after it still changes the text.
    row.field->setReadOnly(true);
    row.field->setDateText(QStringLiteral("5/3/2024"));
    QVERIFY(row.enterWithTab());
    QSignalSpy rejected(row.field, &FlatLineEdit::testHookKeyRejected);
    ModalBoxWatcher boxes;
    // Entering with Tab selects the whole text, so the Ctrl+C below needs no selection of its own.
    QCOMPARE(row.field->selectedText(), QStringLiteral("_5/_3/24"));

    QTest::keyClick(row.field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("_5/_3/24"));
    // A date other than the one shown, so that a paste that got through would be seen in the
    // field.
    QGuiApplication::clipboard()->setText(QStringLiteral("17/06/1977"));
    row.field->setCursorPosition(8);
    // Digits, Backspace, Delete, a letter and Enter: none may change the text, and none may beep,
    // as the count of rejected keys at the end confirms.
    testing::typeKeys(row.field, QStringLiteral("12\b\b\x7fx\r"));
    QTest::keyClick(row.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(row.field->displayText(), QStringLiteral("_5/_3/24"));

    QTest::keyClick(row.field, Qt::Key_Tab);
    settle();
    QCOMPARE(QApplication::focusWidget(), row.after);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(boxes.texts.size(), 0);
}

}  // namespace kalimbra

QTEST_MAIN(kalimbra::DateMaskEditTest)
#include "date_mask_edit_test.moc"
