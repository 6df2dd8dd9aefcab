// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "about/about_box.h"
#include "components/design/design_font.h"
#include "components/labels/link_label.h"
#include "tests/widgets/support/modal_answer.h"
#include "tests/widgets/support/opened_urls.h"

namespace kalimbra {

using testing::whenModalShows;

namespace {

// What exec() returns when a test ends the modal loop itself: the box was
// still open.
constexpr int kStillOpen = 42;

// Runs the box modally; `act` runs once it shows. The box is ended with
// kStillOpen shortly after, if it is still open by then.
int runModally(AboutBox* box, std::function<void()> act) {
    // Registered before exec(), which blocks until the box is closed. The timer starts only after
    // act has run, which leaves the box 100 ms to close by itself.
    whenModalShows([box, act = std::move(act)](QWidget*) {
        act();
        QTimer::singleShot(100, box, [box] {
            // A box that act has already closed keeps its own result; only one still open is ended
            // with kStillOpen. With the box as its context, the timer is dropped if the box is
            // destroyed first.
            if (box->isVisible()) {
                box->done(kStillOpen);
            }
        });
    });
    return box->exec();
}

}  // namespace

// Drives the about box with mouse, keyboard and window-system events and checks what closes it,
// what leaves it open and which links open. Most tests run the box modally through runModally(),
// whose result tells a box that closed itself from one the test had to end. The hover and drag
// tests show it without a modal loop, since they look at its state while it is open.
class AboutBoxInteractionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kalimbra::installFontSubstitutions(); }
    void init() {
        // The list of opened URLs outlives the box, so it is emptied here; otherwise a link opened
        // by one row would be counted in the next.
        m_opened.urls.clear();
        m_box = std::make_unique<AboutBox>();
    }
    void cleanup() { m_box.reset(); }

    // A right click anywhere in the shape closes the box with the cancel
    // result; the box is hidden, not destroyed, and no link opens.
    void rightClickClosesTheBox_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("background") << QStringLiteral("Image1") << QPoint(20, 60);
        // This point is in Image1's box but beyond the picture itself, on the column that shows
        // the window colour; a click there must close the box too.
        QTest::newRow("window colour at the right") << QStringLiteral("Image1") << QPoint(401, 118);
        QTest::newRow("opening words") << QStringLiteral("Label6") << QPoint(200, 95);
        QTest::newRow("name") << QStringLiteral("Label5") << QPoint(200, 118);
        QTest::newRow("specialty") << QStringLiteral("Label2") << QPoint(200, 140);
        QTest::newRow("fading line") << QStringLiteral("TextFader1") << QPoint(200, 164);
        QTest::newRow("E mail caption") << QStringLiteral("Label1") << QPoint(90, 186);
        QTest::newRow("e-mail link") << QStringLiteral("AsUrlLabel2") << QPoint(200, 185);
        QTest::newRow("web link") << QStringLiteral("AsUrlLabel3") << QPoint(250, 206);
        QTest::newRow("Site Web caption") << QStringLiteral("Label4") << QPoint(80, 208);
        // The title covers the logo down to row 80, and the logo goes on to row 83. Row 82
        // therefore hits the logo, while the title's own point, at column 100, lies left of the
        // logo.
        QTest::newRow("logo") << QStringLiteral("Image6") << QPoint(200, 82);
        QTest::newRow("title") << QStringLiteral("Label3D4") << QPoint(100, 40);
    }
    void rightClickClosesTheBox() {
        QFETCH(QString, control);
        QFETCH(QPoint, point);
        // childAt() gives the topmost control at the point. Checking its name first makes sure
        // that the click tests the intended control and not one covering it.
        QWidget* target = m_box->childAt(point);
        QVERIFY(target != nullptr);
        QCOMPARE(target->objectName(), control);
        QPointer<AboutBox> alive(m_box.get());

        const int result = runModally(m_box.get(), [&] {
            // Points are given in the box's coordinates, but mouseClick wants them relative to the
            // target.
            QTest::mouseClick(target, Qt::RightButton, {}, target->mapFrom(m_box.get(), point));
        });

        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(m_box->isHidden());
        // deleteLater() takes effect only when its event is delivered. Delivering pending ones now
        // makes a box that had asked for its own deletion show up as a null pointer below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive.isNull());
        QCOMPARE(m_opened.urls, QList<QUrl>());
    }

    // The window system turns the Menu key into a keyboard context-menu request.
    void contextMenuKeyClosesTheBox() {
        const int result = runModally(m_box.get(), [&] {
            const QPoint where(200, 118);
            QContextMenuEvent request(QContextMenuEvent::Keyboard, where,
                                      m_box->mapToGlobal(where));
            // Sent to the window rather than to the box, so the request takes the path of a real
            // one through the window to the widget.
            QCoreApplication::sendEvent(m_box->windowHandle(), &request);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(m_box->isHidden());
    }

    void closeRequestOfTheWindowSystemRejects() {
        QPointer<AboutBox> alive(m_box.get());
        const int result = runModally(m_box.get(), [&] { m_box->windowHandle()->close(); });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(m_box->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive.isNull());
    }

    void keysLeaveTheBoxOpen_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysLeaveTheBoxOpen() {
        QFETCH(int, key);
        const int result =
            runModally(m_box.get(), [&] { QTest::keyClick(m_box->windowHandle(), Qt::Key(key)); });
        // QDialog's own results are 0 for Rejected and 1 for Accepted, so 42 can only come from
        // the timer in runModally(): the key closed nothing. Escape and Return would normally
        // close a dialog or press its default button.
        QCOMPARE(result, kStillOpen);
    }

    // The box can be shown again after closing, and closes again the same way.
    void theSameBoxOpensAgain() {
        // Both rounds use the same box, so the second shows that closing left it fit to run
        // another modal loop.
        for (int opening = 0; opening < 2; ++opening) {
            const int result = runModally(m_box.get(), [&] {
                QTest::mouseClick(m_box->windowHandle(), Qt::RightButton, {}, QPoint(20, 60));
            });
            QCOMPARE(result, int(QDialog::Rejected));
        }
    }

    void aLeftClickOnALinkOpensItAndKeepsTheBoxOpen_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("e-mail") << QStringLiteral("AsUrlLabel2")
                                << QUrl(QStringLiteral("mailto:c.fontaine@example.org"));
        QTest::newRow("web") << QStringLiteral("AsUrlLabel3")
                             << QUrl(QStringLiteral("https://fontaine.example.org"));
    }
    void aLeftClickOnALinkOpensItAndKeepsTheBoxOpen() {
        QFETCH(QString, link);
        QFETCH(QUrl, opened);
        auto* label = m_box->findChild<LinkLabel*>(link);
        const int result = runModally(
            m_box.get(), [&] { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 9)); });
        QCOMPARE(result, kStillOpen);
        // Comparing the whole list also fails if the click opened the link twice.
        QCOMPARE(m_opened.urls, QList<QUrl>{opened});
    }

    // Under the pointer a link turns light yellow and underlined, in place.
    void linksChangeTheirFontUnderThePointer_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("e-mail") << QStringLiteral("AsUrlLabel2");
        QTest::newRow("web") << QStringLiteral("AsUrlLabel3");
    }
    void linksChangeTheirFontUnderThePointer() {
        QFETCH(QString, link);
        auto* label = m_box->findChild<LinkLabel*>(link);
        m_box->show();
        // Pointer moves go through the native window, which has to be on the screen before they
        // are sent.
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        const Qt::Alignment alignment = label->alignment();
        // the first move only brings the pointer into this new window
        QTest::mouseMove(m_box->windowHandle(), QPoint(20, 60));
        QTest::mouseMove(m_box->windowHandle(), QPoint(24, 64));
        QCOMPARE(label->currentColour(), QColor(Qt::white));

        // The label's geometry is in the box's coordinates, which are also those of its window, so
        // no mapping is needed.
        QTest::mouseMove(m_box->windowHandle(), label->geometry().center());
        QVERIFY(label->isHovered());
        const QFont hover = label->currentFont();
        QCOMPARE(hover.family(), QFont::substitute(QStringLiteral("Arial")));
        QCOMPARE(hover.pixelSize(), 16);
        QVERIFY(hover.underline());
        QVERIFY(!hover.bold());
        QCOMPARE(label->currentColour(), QColor(255, 255, 128));
        // The new font must not shift the text, so the alignment is compared with the one read
        // before hovering.
        QCOMPARE(label->alignment(), alignment);

        // Leaving the link has to undo both the underline and the colour.
        QTest::mouseMove(m_box->windowHandle(), QPoint(20, 60));
        QVERIFY(!label->isHovered());
        QVERIFY(!label->currentFont().underline());
        QCOMPARE(label->currentColour(), QColor(Qt::white));
    }

    void aDragDoesNotMoveTheBox() {
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
        const QPoint where = m_box->pos();
        QWindow* window = m_box->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 60));
        // Five moves make a real drag, not a click: the last one, at step 5, reaches (70, 100),
        // where the button is released.
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(window, QPoint(20 + 10 * step, 60 + 8 * step));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(70, 100));
        // The box has no title bar, so it could move only if it handled the drag itself; its
        // position must be the one read before the press.
        QCOMPARE(m_box->pos(), where);
        QVERIFY(m_box->isVisible());
    }

private:
    // Lists the schemes whose opened URLs are recorded, so that a click on a link can be checked
    // by its URL.
    testing::OpenedUrls m_opened{
        {QStringLiteral("mailto"), QStringLiteral("https"), QStringLiteral("http")}};
    std::unique_ptr<AboutBox> m_box;
};

}  // namespace kalimbra

// Supplies main() with the application object; the moc output included next is needed because the
// class is declared in this .cpp file.
QTEST_MAIN(kalimbra::AboutBoxInteractionTest)
#include "about_box_interaction_test.moc"
