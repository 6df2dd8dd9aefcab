// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include "components/design/design_font.h"
#include "components/labels/shadow_label.h"

using kalimbra::ShadowLabel;

namespace {

// Draws a ShadowLabel on a plain window, grabs the window as an image and checks the result pixel
// by pixel. Each test sets up a box and a font, lets Host build the window around them and then
// sorts the grabbed pixels by exact colour into text, shadow and background. Exact comparison
// works because the fonts are made without antialiasing, so no blended colours appear at the glyph
// edges. Expected positions come from the font's metrics or from a second, roomier Host drawn with
// the same font.
constexpr QRgb kBackground = 0xFF784A78;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kShadow = 0xFF333333;  // RGB 51, 51, 51

// Without antialiasing every pixel is exactly one of the three colours.
QFont crispFont(const QString& family, int pixelSize) {
    QFont font(family);
    // A size in pixels keeps the glyphs the same whatever the screen's DPI, which a size in points
    // would not.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A window in a plain colour holding one shadowed label.
class Host : public QWidget {
public:
    // The box is in window coordinates. The window reaches 39 pixels past it on the right and at
    // the bottom, so that anything drawn outside the box lands in the image: for the box (28, 14,
    // 333, 83), right() is 360 and bottom() is 96, giving a window of 400 x 136.
    Host(const QRect& box, const QFont& font, int shadowSize) {
        setAutoFillBackground(true);
        QPalette plain = palette();
        plain.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        setPalette(plain);
        resize(box.right() + 40, box.bottom() + 40);
        label = new ShadowLabel(this);
        label->setGeometry(box);
        label->setFont(font);
        label->setText(QStringLiteral("KALimbra"));
        label->setColour(QColor::fromRgb(kWhite));
        label->setShadow(QColor::fromRgb(kShadow), shadowSize);
    }

    // grab() renders the window and its label without showing them. Format_RGB32 makes pixel()
    // return an alpha of FF, which the comparisons with the colour constants rely on.
    QImage image() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ShadowLabel* label;
};

// The alpha byte is masked off so that each colour prints as six hex digits, padded with zeros.
QString describe(QPoint p, QRgb actual, QRgb expected) {
    return QStringLiteral("pixel %1, %2: #%3 instead of #%4")
        .arg(p.x())
        .arg(p.y())
        .arg(actual & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

}  // namespace

// QtTest runs initTestCase first, then the other slots in the order they are declared. A slot
// ending in _data is no test: it fills the table of rows for the slot it is named after.
class ShadowLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    // The text pixels are white; the shadow shows exactly where the text moved
    // by the shadow size falls outside the text; everything else is the
    // background behind the label.
    void drawsTheShadowBehindTheText_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("shadowSize");
        QTest::newRow("title font, shadow 3")
            << crispFont(QStringLiteral("Bookman Old Style"), 64) << 3;
        QTest::newRow("sans serif, shadow 3")
            << crispFont(QStringLiteral("Liberation Sans"), 40) << 3;
        QTest::newRow("sans serif, shadow 1")
            << crispFont(QStringLiteral("Liberation Sans"), 40) << 1;
        QTest::newRow("sans serif, no shadow")
            << crispFont(QStringLiteral("Liberation Sans"), 40) << 0;
    }

    void drawsTheShadowBehindTheText() {
        QFETCH(QFont, font);
        QFETCH(int, shadowSize);
        const QRect box(28, 14, 333, 83);
        Host host(box, font, shadowSize);
        const QImage image = host.image();
        // White counts as text only inside the box, so a white pixel outside it is compared with
        // the background and fails.
        auto isText = [&](QPoint p) {
            return box.contains(p) && image.pixel(p) == kWhite;
        };
        int textPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint p(x, y);
                const QRgb actual = image.pixel(p);
                if (isText(p)) {
                    ++textPixels;
                    continue;
                }
                // With a shadow of 3, white at (100, 50) demands the shadow colour at (103, 53),
                // unless that pixel is white itself or lies outside the box.
                const bool shadow =
                    shadowSize > 0 && box.contains(p) && isText(p - QPoint(shadowSize, shadowSize));
                const QRgb expected = shadow ? kShadow : kBackground;
                if (actual != expected) {
                    QFAIL(qPrintable(describe(p, actual, expected)));
                }
            }
        }
        // A label that drew nothing would pass the loop above, since plain background is what it
        // expects there.
        QVERIFY(textPixels > 500);
    }

    // The ink begins where the font puts it for a text whose line starts at
    // the box's top-left corner.
    void startsAtTheTopLeftCorner() {
        const QFont font = crispFont(QStringLiteral("Liberation Sans"), 40);
        const QRect box(28, 14, 333, 83);
        Host host(box, font, 3);
        const QImage image = host.image();
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (image.pixel(x, y) == kWhite) {
                    // Uniting with a null rectangle gives the other one, so the first white pixel
                    // starts the bounds. The shadow's colour is left out and cannot stretch them.
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        const QFontMetrics metrics(font);
        // The metrics measure from the baseline, with negative y above it. Adding the ascent puts
        // the baseline that far below the box's top.
        const QRect expected = metrics.tightBoundingRect(host.label->text())
                                   .translated(box.topLeft() + QPoint(0, metrics.ascent()));
        QVERIFY2(qAbs(ink.left() - expected.left()) <= 1, qPrintable(QString::number(ink.left())));
        QVERIFY2(qAbs(ink.top() - expected.top()) <= 1, qPrintable(QString::number(ink.top())));
        QVERIFY2(qAbs(ink.bottom() - expected.bottom()) <= 1,
                 qPrintable(QString::number(ink.bottom())));
    }

    // The text's glyphs follow each other at the face's advances, without
    // the kerning of a face that has it.
    void drawsItsTextWithoutKerning() {
        QFont font = crispFont(QStringLiteral("Liberation Sans"), 40);
        const QString text = QStringLiteral("AVAVAVAV");
        font.setKerning(false);
        const QRectF unkerned = QFontMetricsF(font).tightBoundingRect(text);
        font.setKerning(true);
        const QRectF kerned = QFontMetricsF(font).tightBoundingRect(text);
        // The two widths must differ by more than the tolerance of 3 used below, or the test could
        // not tell kerned text from unkerned.
        QVERIFY2(unkerned.width() - kerned.width() >= 4, "the face kerns AV");
        const QRect box(28, 14, 333, 83);
        // The font still has kerning switched on here, so the label itself has to leave it out.
        Host host(box, font, 0);
        host.label->setText(text);
        const QImage image = host.image();
        // Stays -1 when no white is found, which then fails the comparison with the unkerned
        // width.
        int right = -1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (image.pixel(x, y) == kWhite) {
                    right = qMax(right, x - box.left());
                }
            }
        }
        QVERIFY2(qAbs(right - unkerned.right()) <= 3,
                 qPrintable(QStringLiteral("ink to %1, unkerned to %2, kerned to %3")
                                .arg(right)
                                .arg(unkerned.right())
                                .arg(kerned.right())));
    }

    // A text with its shadow a few per cent wider than the box, as a stand-in
    // face draws one the design's face fitted, is condensed across to fit:
    // its ink starts where it did and ends before the box's last column.
    void aTextALittleTooWideIsCondensedToFit() {
        const QFont font = crispFont(QStringLiteral("Liberation Sans"), 40);
        Host wide(QRect(28, 14, 333, 83), font, 3);
        // right() is the last ink column, so one pixel makes it a width and three more hold the
        // shadow. If it is 200, the width is 204 and the narrow box gets 204 * 95 / 100 = 193.
        const int inkWidth = QFontMetrics(font).tightBoundingRect(wide.label->text()).right() + 4;
        const QRect box(28, 14, inkWidth * 95 / 100, 83);
        Host narrow(box, font, 3);
        // Anything but background counts, shadow included. An area without ink returns its edges
        // swapped, left greater than right.
        const auto inkColumns = [](const QImage& image, const QRect& area) {
            int left = area.right();
            int right = area.left();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (image.pixel(x, y) != kBackground) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
                }
            }
            return std::pair{left, right};
        };
        const auto [left, right] = inkColumns(narrow.image(), box);
        QCOMPARE(left, inkColumns(wide.image(), QRect(28, 14, 333, 83)).first);
        QVERIFY2(right < box.right(), qPrintable(QString::number(right)));
        // The ink must still fill nine tenths of the box, which rules out squeezing too far as
        // well as an empty label.
        QVERIFY2(right - box.left() >= box.width() * 9 / 10, qPrintable(QString::number(right)));
    }

    // A box too small for its text shows the part of the full label that
    // falls inside it, and nothing outside it.
    void isClippedToItsBox_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("atTheEdge");
        const int ascent = QFontMetrics(crispFont(QStringLiteral("Liberation Sans"), 40)).ascent();
        QTest::newRow("narrower, through the text") << QSize(70, 83) << kWhite;
        QTest::newRow("shorter, through the text") << QSize(333, 30) << kWhite;
        // The last row of this box is the first one under the baseline. KALimbra has no
        // descenders, so shadow is what should be cut there.
        QTest::newRow("shorter, below the text") << QSize(333, ascent + 1) << kShadow;
    }

    void isClippedToItsBox() {
        QFETCH(QSize, size);
        QFETCH(QRgb, atTheEdge);
        const QFont font = crispFont(QStringLiteral("Liberation Sans"), 40);
        Host full(QRect(28, 14, 333, 83), font, 3);
        Host clipped(QRect(QPoint(28, 14), size), font, 3);
        // Host sized itself to the smaller box; equal sizes let both images be read at the same
        // coordinates.
        clipped.resize(full.size());
        const QImage fullImage = full.image();
        const QImage clippedImage = clipped.image();
        const QRect box(QPoint(28, 14), size);
        bool drawnAtTheEdge = false;
        for (int y = 0; y < fullImage.height(); ++y) {
            for (int x = 0; x < fullImage.width(); ++x) {
                const QPoint p(x, y);
                const QRgb expected = box.contains(p) ? fullImage.pixel(p) : kBackground;
                if (clippedImage.pixel(p) != expected) {
                    QFAIL(qPrintable(describe(p, clippedImage.pixel(p), expected)));
                }
                const bool atEdge = x == box.right() || y == box.bottom();
                drawnAtTheEdge |= box.contains(p) && atEdge && expected == atTheEdge;
            }
        }
        // Proves that the box really cut through the drawing: had nothing reached its right or
        // bottom edge, the comparison would say nothing about clipping.
        QVERIFY(drawnAtTheEdge);
    }
};

// Fonts and widgets need a QApplication, which this main creates before it runs the slots.
QTEST_MAIN(ShadowLabelTest)
#include "shadow_label_test.moc"
