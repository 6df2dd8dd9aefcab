// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include <QImage>
#include <QTest>
#include <algorithm>

#include "components/pictures/svg_picture.h"
#include "components/window/shaped_window.h"
#include "components/window/window_shape.h"

namespace kalimbra {

namespace {

// A 64 x 44 window whose red 60 x 40 picture leaves a strip of the window's
// green colour at the right and the bottom, cut to corners of radius 16.
constexpr QSize kWindowSize(64, 44);
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;

WindowShape shapeOf(QSize size) {
    return roundRectShape(0, 0, size.width(), size.height(), 32, 32);
}

class Window : public QWidget {
public:
    explicit Window(ShapeMode mode) : QWidget(nullptr, Qt::FramelessWindowHint) {
        QPalette green = palette();
        green.setColor(QPalette::Window, QColor::fromRgba(kGreen));
        setPalette(green);
        setFixedSize(kWindowSize);
        picture = new SvgPicture(QStringLiteral(":/decor/solid.picture"), QSize(60, 40), this);
        picture->setGeometry(0, 0, 60, 40);
        shapeWindow(this, shapeOf(kWindowSize), picture, mode);
    }

    QImage painted() { return grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    SvgPicture* picture;
};

}  // namespace

class ShapedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void withoutACompositorTheRegionIsTheWindowsShape() {
        QCOMPARE(platformShapeMode(), ShapeMode::Region);  // the offscreen platform
        Window window(ShapeMode::Region);
        QCOMPARE(window.mask(), shapeOf(kWindowSize).region);
        QVERIFY(!window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window.picture->outline().isEmpty());
        QVERIFY(window.picture->isOpaque());
        const QImage image = window.painted();
        QCOMPARE(image.pixel(0, 0), kRed);
        QCOMPARE(image.pixel(30, 20), kRed);
    }

    void translucentWindowsPaintOnlyInsideTheOutline() {
        Window window(ShapeMode::Translucent);
        QCOMPARE(window.mask(), shapeOf(kWindowSize).region);  // the input shape
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window.picture->isOpaque());
        const QImage image = window.painted();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(63, 43)), 0);
        QCOMPARE(image.pixel(30, 20), kRed);
        QCOMPARE(image.pixel(0, 20), kRed);
        // what the picture leaves free shows the window's colour, also cut
        QCOMPARE(image.pixel(62, 22), kGreen);
        QCOMPARE(image.pixel(30, 42), kGreen);
        QCOMPARE(qAlpha(image.pixel(63, 0)), 0);
    }

    void theRoundedEdgeIsAntialiased() {
        Window window(ShapeMode::Translucent);
        const QImage image = window.painted();
        // Along the corner's diagonal the alpha climbs from none to full
        // through partly covered pixels.
        QList<int> alphas;
        for (int i = 0; i < 16; ++i) {
            alphas << qAlpha(image.pixel(i, i));
        }
        QVERIFY2(std::is_sorted(alphas.begin(), alphas.end()), qPrintable(toText(alphas)));
        QCOMPARE(alphas.front(), 0);
        QCOMPARE(alphas.back(), 255);
        QVERIFY2(std::any_of(alphas.begin(), alphas.end(), [](int a) { return a > 0 && a < 255; }),
                 qPrintable(toText(alphas)));
    }

private:
    static QString toText(const QList<int>& values) {
        QStringList texts;
        for (int value : values) {
            texts << QString::number(value);
        }
        return texts.join(QLatin1Char(' '));
    }
};

}  // namespace kalimbra

QTEST_MAIN(kalimbra::ShapedWindowTest)
#include "shaped_window_test.moc"
