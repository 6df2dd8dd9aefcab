// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QUrl>

#include "components/design/design_font.h"
#include "components/labels/link_label.h"
#include "tests/widgets/support/opened_urls.h"
#include "tests/widgets/support/wine.h"

using kalimbra::LinkLabel;

namespace {

// Shows a link label in a plain-coloured window, moves and clicks the pointer over it, and checks
// the text's pixels and the addresses that were opened. Text is found by exact colour, which works
// because the fonts are drawn without smoothing. The hover and alignment tests share one table of
// boxes, fonts and alignments. Opened addresses collect in one member that outlives the single
// tests and is therefore emptied before each run.
constexpr QRgb kBackground = 0xFF784A78;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kPaleYellow = 0xFFFFFFE8;   // RGB 255, 255, 232
constexpr QRgb kHoverYellow = 0xFFFFFF80;  // RGB 255, 255, 128

// Without antialiasing no pixel of a letter is a blend of text and background colour, so a search
// for the exact colour finds the whole glyph.
QFont crispArial(int pixelSize, bool underline = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A window in a plain colour holding one link label; it counts the
// context-menu requests that reach it.
class Host : public QWidget {
public:
    Host(const QRect& box, int pixelSize, QRgb colour, Qt::Alignment alignment) {
        setAutoFillBackground(true);
        QPalette plain = palette();
        plain.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        setPalette(plain);
        // Leaves 29 pixels free beyond the box on the right and below: a box from 133 with width
        // 200 ends at column 332, and the window is 362 wide. The pointer needs such room outside
        // the label.
        resize(box.right() + 30, box.bottom() + 30);
        label = new LinkLabel(this);
        label->setGeometry(box);
        label->setFont(crispArial(pixelSize));
        label->setColour(QColor::fromRgb(colour));
        // The same font and size plus the underline, so the letters can keep their exact places
        // when the hover begins.
        label->setHoverFont(crispArial(pixelSize, true), QColor::fromRgb(kHoverYellow));
        label->setAlignment(alignment);
        label->setText(QStringLiteral("dr.martin@example.org"));
        label->setTarget(QStringLiteral("mailto:dr.martin@example.org"));
    }

    // A failed QVERIFY returns from this method only; Qt Test still records the running test as
    // failed.
    void showAndWait() {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
    QImage image() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A child of the window, which deletes it.
    LinkLabel* label;
    int contextMenus = 0;

protected:
    // Qt hands a context-menu request to the parent when the child ignores it. It is accepted here
    // and goes no further, so each request counts once.
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

// The top of the text line as the alignment places it in the box.
int lineTopIn(const QRect& box, Qt::Alignment alignment, const QFontMetrics& metrics) {
    if (alignment & Qt::AlignVCenter) {
        return box.top() + (box.height() - metrics.height()) / 2;
    }
    return box.top();
}

// Puts the pointer over a widget, coming from outside it.
void pointAt(LinkLabel* label, QPoint pos) {
    // Without this first move the pointer might already be on the label, and no entering would be
    // noticed. The point 1, 1 is outside every box used here.
    QTest::mouseMove(label->window(), QPoint(1, 1));
    QTest::mouseMove(label, pos);
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

// Returns the smallest rectangle around all pixels of the colour. Uniting a null rectangle with
// another gives the other, so the first hit sets the start, and a colour that is absent gives
// `QRect()`.
QRect inkOf(const QImage& image, QRgb colour) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

}  // namespace

class LinkLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    // Qt Test calls this before each test function and each of its data rows.
    void init() { m_opened.urls.clear(); }

    void links_data() {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::newRow("about box e-mail, left and centred vertically")
            << QRect(133, 176, 200, 18) << 16 << kWhite << (Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("about box web, left and at the top")
            << QRect(141, 198, 206, 18) << 16 << kWhite << (Qt::AlignLeft | Qt::AlignTop);
        // AlignCenter alone is a single flag, not a Qt::Alignment as the column demands, so it is
        // converted explicitly; the `|` in the other rows already yields that type.
        QTest::newRow("main window e-mail, centred both ways")
            << QRect(194, 432, 245, 25) << 19 << kPaleYellow << Qt::Alignment(Qt::AlignCenter);
    }

    // Under the pointer the text turns underlined and yellow in place; when the
    // pointer leaves, the label looks exactly as before.
    void hoverChangesTheFontInPlace_data() { links_data(); }
    void hoverChangesTheFontInPlace() {
        if (kalimbra::testing::runningUnderWine()) {
            QSKIP("hovering follows the system's pointer, which Wine hands on late");
        }
        QFETCH(QRect, box);
        QFETCH(int, pixelSize);
        QFETCH(QRgb, colour);
        QFETCH(Qt::Alignment, alignment);
        Host host(box, pixelSize, colour, alignment);
        host.showAndWait();
        const QImage before = host.image();
        const QRect ink = inkOf(before, colour);
        // Also fails when no text was drawn, since a QRect never contains a null rectangle.
        QVERIFY(box.contains(ink));

        pointAt(host.label, host.label->rect().center());
        QVERIFY(host.label->isHovered());
        QVERIFY(host.label->currentFont().underline());
        QCOMPARE(host.label->currentColour(), QColor::fromRgb(kHoverYellow));
        const QImage hovered = host.image();
        // A null rectangle means that not one pixel kept the normal colour.
        QCOMPARE(inkOf(hovered, colour), QRect());
        const QFontMetrics metrics(crispArial(pixelSize));
        const int baseline = lineTopIn(box, alignment, metrics) + metrics.ascent();
        // The only rows where new yellow pixels may appear, from the baseline down through the
        // descent. With a line top of 176, ascent 15 and descent 3 they would be rows 191 to 194.
        const QRect underlineRows(box.left(), baseline, box.width(), metrics.descent() + 1);
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                // Compares in both directions: each former text pixel must now be yellow, and a
                // yellow pixel elsewhere must belong to the underline. QFAIL leaves the test at
                // the first pixel that breaks this.
                const bool wasText = before.pixel(x, y) == colour;
                const bool isHoverText = hovered.pixel(x, y) == kHoverYellow;
                if (wasText && !isHoverText) {
                    QFAIL(qPrintable(QStringLiteral("text moved away from %1, %2").arg(x).arg(y)));
                }
                if (isHoverText && !wasText && !underlineRows.contains(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("text moved to %1, %2").arg(x).arg(y)));
                }
            }
        }
        // The loop above would also pass with no underline at all; only a higher count of pixels
        // proves that one was drawn.
        QVERIFY(pixelsOf(hovered, kHoverYellow) > pixelsOf(before, colour));

        QTest::mouseMove(&host, QPoint(2, 2));
        QVERIFY(!host.label->isHovered());
        QVERIFY(!host.label->currentFont().underline());
        QCOMPARE(host.image(), before);
    }

    // The text sits in the box as its alignment says.
    void alignsTheTextInTheBox_data() { links_data(); }
    void alignsTheTextInTheBox() {
        QFETCH(QRect, box);
        QFETCH(int, pixelSize);
        QFETCH(QRgb, colour);
        QFETCH(Qt::Alignment, alignment);
        Host host(box, pixelSize, colour, alignment);
        // No window is shown here, because `grab()` also paints a hidden widget.
        const QRect ink = inkOf(host.image(), colour);
        const QFontMetrics metrics(crispArial(pixelSize));
        const QRect tight = metrics.tightBoundingRect(host.label->text());
        // The tight rectangle is measured from the baseline, with y negative above it. A line top
        // of 176, ascent 15 and tight top of -12 would put the first ink in row 179.
        const int expectedTop = lineTopIn(box, alignment, metrics) + metrics.ascent() + tight.top();
        QVERIFY2(qAbs(ink.top() - expectedTop) <= 1, qPrintable(QString::number(ink.top())));
        if (alignment & Qt::AlignHCenter) {
            // The blank columns on each side of the ink. They need not be equal: 45 spare columns,
            // for instance, split into 22 and 23.
            const int freeLeft = ink.left() - box.left();
            const int freeRight = box.right() - ink.right();
            QVERIFY2(qAbs(freeLeft - freeRight) <= 2,
                     qPrintable(QStringLiteral("%1 | %2").arg(freeLeft).arg(freeRight)));
        } else {
            QVERIFY2(ink.left() - box.left() <= 2, qPrintable(QString::number(ink.left())));
        }
    }

    void leftClickOpensTheTrimmedTarget_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        QTest::newRow("mail address with blanks and line ends")
            << QStringLiteral("  mailto:dr.martin@example.org \r\n")
            << QStringLiteral("mailto:dr.martin@example.org");
        // Control characters at the ends are trimmed like blanks. The escape `\x01` ends before
        // the `h`, which is no hexadecimal digit.
        QTest::newRow("web address with a tab and controls")
            << QStringLiteral("\t\x01https://www.example.org/cabinet/\x7f")
            << QStringLiteral("https://www.example.org/cabinet/");
        QTest::newRow("bare file path opens nothing")
            << QStringLiteral("/usr/bin/xterm") << QString();
        QTest::newRow("blank target opens nothing") << QStringLiteral(" \t ") << QString();
    }

    void leftClickOpensTheTrimmedTarget() {
        QFETCH(QString, target);
        QFETCH(QString, opened);
        Host host(QRect(10, 10, 200, 18), 16, kWhite, Qt::AlignLeft | Qt::AlignVCenter);
        host.label->setTarget(target);
        host.showAndWait();
        QTest::mouseClick(host.label, Qt::LeftButton, {}, QPoint(20, 9));
        // An empty `opened` stands for no call at all, so it becomes an empty list and not a list
        // holding one empty URL.
        const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)};
        QCOMPARE(m_opened.urls, expected);
        // A target that opens nothing must not bring up a modal message either.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void otherGesturesOpenNothing_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedOutside");
        QTest::addColumn<int>("contextMenus");
        QTest::newRow("right click goes to the parent") << Qt::RightButton << false << 1;
        QTest::newRow("middle click") << Qt::MiddleButton << false << 0;
        QTest::newRow("left press released outside") << Qt::LeftButton << true << 0;
    }

    void otherGesturesOpenNothing() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedOutside);
        QFETCH(int, contextMenus);
        Host host(QRect(10, 10, 200, 18), 16, kWhite, Qt::AlignLeft | Qt::AlignVCenter);
        host.showAndWait();
        QTest::mousePress(host.label, button, {}, QPoint(20, 9));
        // Point 20, 40 of the label is row 50 of the window: below the label, which ends at row
        // 27, yet inside the window's height of 57. Qt still delivers the release to the label,
        // where the button went down.
        QTest::mouseRelease(host.label, button, {},
                            releasedOutside ? QPoint(20, 40) : QPoint(20, 9));
        QCOMPARE(m_opened.urls, QList<QUrl>());
        // The test sends no context-menu event itself; Qt derives it from the right button.
        QCOMPARE(host.contextMenus, contextMenus);
    }

    void doubleClickOpensOnce() {
        Host host(QRect(10, 10, 200, 18), 16, kWhite, Qt::AlignLeft | Qt::AlignVCenter);
        host.showAndWait();
        // A double click holds two presses and two releases, so a label that opened its target on
        // each release would leave two entries.
        QTest::mouseDClick(host.label, Qt::LeftButton, {}, QPoint(20, 9));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:dr.martin@example.org"))});
    }

    void hidingEndsTheHover() {
        if (kalimbra::testing::runningUnderWine()) {
            QSKIP("hovering follows the system's pointer, which Wine hands on late");
        }
        Host host(QRect(10, 10, 200, 18), 16, kWhite, Qt::AlignLeft | Qt::AlignVCenter);
        host.showAndWait();
        pointAt(host.label, QPoint(20, 9));
        QVERIFY(host.label->isHovered());
        // The pointer does not move off the label here, so the hover has to end through the hiding
        // alone.
        host.hide();
        QVERIFY(!host.label->isHovered());
        QCOMPARE(host.label->currentColour(), QColor::fromRgb(kWhite));
    }

    void showsAPointingHandAndTakesNoFocus() {
        LinkLabel label;
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    }

private:
    // One recorder serves all tests of the class. The tests expect only mailto and https
    // addresses, but http and file are listed as well.
    kalimbra::testing::OpenedUrls m_opened{{QStringLiteral("mailto"), QStringLiteral("https"),
                                            QStringLiteral("http"), QStringLiteral("file")}};
};

QTEST_MAIN(LinkLabelTest)
#include "link_label_test.moc"
