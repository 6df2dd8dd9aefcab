// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QAbstractItemView>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "components/design/design_font.h"
#include "components/fields/flat_combo_box.h"
#include "tests/widgets/support/wheel.h"

using kalimbra::FlatComboBox;

namespace {

// Drives a two-item combo box with simulated wheel turns and keys, and checks how it looks by
// counting pixels in a grabbed image of it. Functions ending in `_data` fill a table, and Qt Test
// runs the function of the same name once for each row. Every run builds its own list, so no
// selection or focus carries over. The pixel checks compare exact colours and so depend on the
// fixed size and font that the list subclass sets up.
constexpr QRgb kBorder = 0xFFA09683;  // RGB 160, 150, 131
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// The sex list as the main window holds it.
class SexList : public FlatComboBox {
public:
    // The tests carry numbers that follow from these settings: at 105 x 19 the last column is 104
    // and the last row 18, and the popup is expected at y 19 with rows 13 high. Change them
    // together.
    SexList() {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        setFont(font);
        addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
        setItemHeight(13);
        resize(105, 19);
    }

    // RGB32 has no transparency, so `pixel()` reports alpha 0xFF and can be compared directly with
    // the constants above.
    QImage image() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

enum class Action { None, Clear, KeyDown, KeyUp, TypeF, TypeX };

// `right()` and `bottom()` of a QRect are the last column and row inside it, hence the `<=`. The
// area has to lie within the image.
int countPixels(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

}  // namespace

class FlatComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests, so the substitutions are in place before the
    // first list is built with its font.
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    // A turn over the list changes the choice only while it has the focus;
    // otherwise it is left to the parent. The wheel cannot give it the focus.
    void wheelChoosesOnlyWithTheFocus_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("index");
        // Qt counts wheel turns in eighths of a degree: 120 is one usual notch of 15 degrees, and
        // a negative angle moves down the list, here from index 0 to 1.
        QTest::newRow("focused, down: the next item") << true << -120 << 1;
        QTest::newRow("focused, up on the first item: unchanged") << true << 120 << 0;
        QTest::newRow("not focused, down: unchanged") << false << -120 << 0;
    }

    void wheelChoosesOnlyWithTheFocus() {
        QFETCH(bool, focused);
        QFETCH(int, angle);
        QFETCH(int, index);
        QWidget host;
        auto* other = new QLineEdit(&host);
        auto* list = new SexList;
        // The host owns the list from here on and deletes it. This has to come before
        // `host.show()`, since a child added to a visible window stays hidden until it is shown
        // itself.
        list->setParent(&host);
        list->move(0, 30);
        list->setCurrentIndex(0);
        host.show();
        host.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the focus is set after
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QWidget* const focus = focused ? static_cast<QWidget*>(list) : other;
        focus->setFocus(Qt::TabFocusReason);

        // The result must be true in both focused rows, even for the upward turn that leaves index
        // 0 as it is, and false without the focus.
        QCOMPARE(kalimbra::testing::turnWheel(list, angle), focused);
        QCOMPARE(list->currentIndex(), index);
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    void choosesFromTheListOnly_data() {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("selectedText");
        QTest::newRow("first item") << 0 << Action::None << 0 << QStringLiteral("Masculin");
        QTest::newRow("second item") << 1 << Action::None << 1 << QStringLiteral("Féminin");
        // Index -1 is how QComboBox says that no item is current.
        QTest::newRow("selection cleared") << 0 << Action::Clear << -1 << QString();
        QTest::newRow("down arrow") << 0 << Action::KeyDown << 1 << QStringLiteral("Féminin");
        QTest::newRow("down arrow on the last item")
            << 1 << Action::KeyDown << 1 << QStringLiteral("Féminin");
        QTest::newRow("up arrow") << 1 << Action::KeyUp << 0 << QStringLiteral("Masculin");
        // The arrow takes one step from -1 as from any other index, which lands on 0, the first
        // item.
        QTest::newRow("down arrow with nothing selected")
            << -1 << Action::KeyDown << 0 << QStringLiteral("Masculin");
        QTest::newRow("typed initial picks its item")
            << 0 << Action::TypeF << 1 << QStringLiteral("Féminin");
        QTest::newRow("typed letter of no item changes nothing")
            << 0 << Action::TypeX << 0 << QStringLiteral("Masculin");
    }

    void choosesFromTheListOnly() {
        QFETCH(int, startIndex);
        QFETCH(Action, action);
        QFETCH(int, index);
        QFETCH(QString, selectedText);
        // The list is never shown here: QTest sends the keys straight to the widget, so neither an
        // active window nor the focus is needed.
        SexList list;
        list.setCurrentIndex(startIndex);
        switch (action) {
            case Action::None:
                break;
            case Action::Clear:
                list.clearSelection();
                break;
            case Action::KeyDown:
                QTest::keyClick(&list, Qt::Key_Down);
                break;
            case Action::KeyUp:
                QTest::keyClick(&list, Qt::Key_Up);
                break;
            case Action::TypeF:
                QTest::keyClicks(&list, QStringLiteral("F"));
                break;
            case Action::TypeX:
                QTest::keyClicks(&list, QStringLiteral("x"));
                break;
        }
        QCOMPARE(list.currentIndex(), index);
        QCOMPARE(list.selectedText(), selectedText);
        // Checked after every action, so a typed letter may neither add an item nor bring up an
        // edit field.
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.isEditable());
        QCOMPARE(list.lineEdit(), nullptr);
    }

    // White inside a one-pixel border in the flat fields' colour; the arrow
    // button white with a black arrow of 7 + 5 + 3 + 1 pixels; the text only
    // while an item is selected.
    void paintsFlat_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("showsText");
        QTest::newRow("item selected") << 0 << true;
        QTest::newRow("nothing selected") << -1 << false;
    }

    void paintsFlat() {
        QFETCH(int, index);
        QFETCH(bool, showsText);
        SexList list;
        list.setCurrentIndex(index);
        const QImage image = list.image();
        QCOMPARE(image.size(), QSize(105, 19));
        for (int x = 0; x < 105; ++x) {
            QCOMPARE(image.pixel(x, 0), kBorder);
            QCOMPARE(image.pixel(x, 18), kBorder);
        }
        for (int y = 0; y < 19; ++y) {
            QCOMPARE(image.pixel(0, y), kBorder);
            QCOMPARE(image.pixel(104, y), kBorder);
        }
        // The button's leftmost column is left out of the counts. Its right edge must be 103, just
        // inside the border at 104.
        const QRect button = list.arrowButtonRect().adjusted(1, 0, 0, 0);
        QVERIFY(button.right() == 103 && button.width() > 10);
        QCOMPARE(countPixels(image, button, kBlack), 16);
        // With 16 black pixels and all the rest white, the counts fill the whole area and leave no
        // room for a third colour, such as the grey of a smoothed edge.
        QCOMPARE(countPixels(image, button, kWhite), button.width() * button.height() - 16);
        // Spans three columns to each side of the centre, two rows above it and one below. Finding
        // all 16 black pixels again in these 28 shows that the arrow is centred.
        const QRect blackRows = QRect(button.center() - QPoint(3, 2), QSize(7, 4));
        QCOMPARE(countPixels(image, blackRows, kBlack), 16);

        // Covers columns 1 to the one before the arrow button and rows 1 to 17, so neither border
        // nor button is counted.
        const QRect textArea(1, 1, list.arrowButtonRect().left() - 1, 17);
        const int white = countPixels(image, textArea, kWhite);
        const int all = textArea.width() * textArea.height();
        if (showsText) {
            // More than 20 pixels must differ from white for the text to count as drawn, while
            // over half must stay white, which rules out an area filled with a highlight.
            QVERIFY(white < all - 20);
            QVERIFY(white > all / 2);
        } else {
            QCOMPARE(white, all);
        }
    }

    void highlightsTheTextWhileFocused() {
        SexList list;
        list.setCurrentIndex(0);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        QVERIFY(list.hasFocus());
        const QRgb highlight = list.palette().color(QPalette::Highlight).rgb();
        // The pixel at 80, 3 must be background and not part of a letter, since it is compared
        // with the exact highlight and then with pure white.
        QCOMPARE(list.image().pixel(80, 3), highlight);
        list.clearFocus();
        QCOMPARE(list.image().pixel(80, 3), kWhite);
    }

    // The list is built at its first opening, unless something (an assistive
    // technology) asked for it before.
    void popupListHasTheFixedItemHeight_data() {
        QTest::addColumn<bool>("listAskedForFirst");
        QTest::newRow("built at the opening") << false;
        QTest::newRow("asked for before") << true;
    }
    void popupListHasTheFixedItemHeight() {
        QFETCH(bool, listAskedForFirst);
        SexList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        if (listAskedForFirst) {
            // QComboBox creates its list view on the first call of `view()`, so this call alone
            // puts the list in the "asked for before" state.
            QVERIFY(list.view() != nullptr);
        }
        list.showPopup();
        QAbstractItemView* view = list.view();
        QTRY_VERIFY(view->isVisible());
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(view->visualRect(list.model()->index(row, 0)).height(), 13);
        }
        // Row 18 is the last of the closed box, so the popup starts directly under it at 19.
        QCOMPARE(view->window()->geometry().top(), list.mapToGlobal(QPoint(0, 19)).y());
        list.hidePopup();
        // The view already exists by now, so this checks that a later change of height reaches it
        // too.
        list.setItemHeight(20);
        QCOMPARE(list.itemHeight(), 20);
        QCOMPARE(view->sizeHintForRow(0), 20);
    }
};

QTEST_MAIN(FlatComboBoxTest)
#include "flat_combo_box_test.moc"
