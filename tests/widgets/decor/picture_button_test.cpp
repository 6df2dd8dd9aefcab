// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "components/pictures/picture_button.h"

using kalimbra::PictureButton;

namespace {

// Clicks a picture button inside a small window and compares three counts: the button's `clicked`
// signals, and the presses and context-menu requests that reach the window behind it. A table
// pairs mouse buttons with gestures and gives the expected counts for each. Two further tests
// check that a click leaves the keyboard focus in a neighbouring text field and that the cursor is
// a pointing hand. Each run creates its widgets anew, so the counts start at zero.
const QString kFixture = QStringLiteral(":/decor/quadrants.picture");

// A window with a text field and a command picture; it counts the presses and
// context-menu requests that reach it.
class Host : public QWidget {
public:
    Host() {
        resize(120, 60);
        field = new QLineEdit(this);
        field->setGeometry(5, 5, 60, 20);
        // Given the window as parent, the button is deleted with it and passes on to it the mouse
        // events it ignores.
        button = new PictureButton(kFixture, QSize(48, 25), this);
        button->setGeometry(70, 5, 48, 25);
    }

    QLineEdit* field;
    PictureButton* button;
    int presses = 0;
    int contextMenus = 0;

protected:
    // Sees a press on the button only if the button ignored it, so zero here means that the button
    // kept the press.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

enum class Gesture { Click, DoubleClick, ReleasedOutside };

}  // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void clicksOnTheLeftButtonOnly_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("parentPresses");
        QTest::addColumn<int>("parentContextMenus");
        QTest::newRow("left click") << Qt::LeftButton << Gesture::Click << 1 << 0 << 0;
        QTest::newRow("left double click is one click")
            << Qt::LeftButton << Gesture::DoubleClick << 1 << 0 << 0;
        QTest::newRow("left press released outside")
            << Qt::LeftButton << Gesture::ReleasedOutside << 0 << 0 << 0;
        // The right button causes two events, a press and a context-menu request, and both must
        // arrive at the window; the middle button causes only the press.
        QTest::newRow("right click goes to the parent")
            << Qt::RightButton << Gesture::Click << 0 << 1 << 1;
        QTest::newRow("middle click goes to the parent")
            << Qt::MiddleButton << Gesture::Click << 0 << 1 << 0;
    }

    void clicksOnTheLeftButtonOnly() {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(Gesture, gesture);
        QFETCH(int, clicks);
        QFETCH(int, parentPresses);
        QFETCH(int, parentContextMenus);
        Host host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The spy records only signals sent after it is connected, so it has to exist before the
        // gesture.
        QSignalSpy clicked(host.button, &PictureButton::clicked);
        const QPoint inside(10, 10);
        switch (gesture) {
            case Gesture::Click:
                QTest::mouseClick(host.button, mouseButton, {}, inside);
                break;
            case Gesture::DoubleClick:
                QTest::mouseDClick(host.button, mouseButton, {}, inside);
                break;
            case Gesture::ReleasedOutside:
                QTest::mousePress(host.button, mouseButton, {}, inside);
                // Left of the button, at 50, 15 in the window and thus over the text field. Qt
                // sends the release to the button all the same, because the press happened there.
                QTest::mouseRelease(host.button, mouseButton, {}, QPoint(-20, 10));
                break;
        }
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(host.presses, parentPresses);
        QCOMPARE(host.contextMenus, parentContextMenus);
    }

    void clickLeavesTheFocusWhereItWas() {
        Host host;
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        host.field->setFocus();
        QVERIFY(host.field->hasFocus());
        QSignalSpy clicked(host.button, &PictureButton::clicked);
        QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(10, 10));
        // Proves that the click arrived; otherwise the focus check below would pass without
        // testing anything.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(host.field->hasFocus());
        QCOMPARE(host.button->focusPolicy(), Qt::NoFocus);
    }

    void showsAPointingHand() {
        PictureButton button(kFixture, QSize(48, 25));
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(PictureButtonTest)
#include "picture_button_test.moc"
