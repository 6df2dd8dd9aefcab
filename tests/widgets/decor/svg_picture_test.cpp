// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Mouse input goes through the window, as the window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING

#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <optional>

#include "components/pictures/picture_render.h"
#include "components/pictures/svg_picture.h"

using kalimbra::SvgPicture;

namespace {

// The fixture is 10 x 8: red, a green stripe from x = 4.5 to 5 and blue across
// the top half; yellow and cyan across the bottom half.
const QString kFixture = QStringLiteral(":/decor/quadrants.picture");
constexpr QSize kFixtureSize(10, 8);
constexpr QRgb kBackground = 0xFF808080;
constexpr QPoint kPictureAt(5, 5);

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// A grey window holding the picture, so that anything outside the picture
// shows the grey.
class Host : public QWidget {
public:
    Host() {
        setAutoFillBackground(true);
        QPalette grey = palette();
        grey.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        setPalette(grey);
        resize(40, 30);
    }

    void showOn(const QString& screenName) {
        QScreen* screen = screenNamed(screenName);
        QVERIFY2(screen, qPrintable("no screen " + screenName));
        move(screen->geometry().topLeft() + QPoint(20, 20));
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
        QCOMPARE(this->screen(), screen);
    }

    int presses = 0;
    Qt::MouseButton lastButton = Qt::NoButton;
    int contextMenus = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        lastButton = event->button();
    }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

// The colour of the device pixel (px, py) of the fixture drawn at `ratio`,
// when that pixel lies wholly inside one of its areas.
std::optional<QRgb> fixturePixel(int px, int py, qreal ratio) {
    auto within = [](int p, qreal from, qreal to) {
        return p >= from && p + 1 <= to;
    };
    const qreal r = ratio;
    if (within(py, 0, 4 * r)) {
        if (within(px, 0, 4.5 * r))
            return 0xFFFF0000;
        if (within(px, 4.5 * r, 5 * r))
            return 0xFF00FF00;
        if (within(px, 5 * r, 10 * r))
            return 0xFF0000FF;
    } else if (within(py, 4 * r, 8 * r)) {
        if (within(px, 0, 5 * r))
            return 0xFFFFFF00;
        if (within(px, 5 * r, 10 * r))
            return 0xFF00FFFF;
    }
    return std::nullopt;
}

// Walks every device pixel of the host's grab: the fixture where it is drawn,
// grey everywhere else, including around the picture's box.
void checkGrab(Host& host, const SvgPicture& picture, QPoint origin, qreal ratio) {
    const QImage image = host.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), host.size() * ratio);
    const QRect box = picture.geometry();
    const QRect drawn = QRect(box.topLeft() + origin, kFixtureSize).intersected(box);
    const QPoint pictureTopLeft = (box.topLeft() + origin) * ratio;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb actual = image.pixel(x, y);
            const QPoint logical(int(x / ratio), int(y / ratio));
            std::optional<QRgb> expected = kBackground;
            if (drawn.contains(logical)) {
                expected = fixturePixel(x - pictureTopLeft.x(), y - pictureTopLeft.y(), ratio);
            }
            if (expected && actual != *expected) {
                QFAIL(qPrintable(QStringLiteral("device pixel %1, %2: #%3 instead of #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual, 8, 16, QLatin1Char('0'))
                                     .arg(*expected, 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

}  // namespace

class SvgPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(screenNamed("plain") && screenNamed("double"),
                 "run with the two-screen offscreen configuration of this folder");
    }

    // Opaque or not, replayed at each paint or drawn from its own rendering,
    // the picture shows the same pixels in the same place.
    void placement_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<bool>("opaque");
        const struct {
            const char* name;
            QSize box;
            bool centred;
            QPoint origin;
        } rows[] = {
            {"from the top-left, box larger", {14, 12}, false, {0, 0}},
            {"from the top-left, clipped to a smaller box", {6, 5}, false, {0, 0}},
            {"centred, box larger", {14, 12}, true, {2, 2}},
            {"centred, odd room truncated", {15, 11}, true, {2, 1}},
            {"centred, one pixel wider and taller", {11, 9}, true, {0, 0}},
            {"centred, clipped to a smaller box", {8, 6}, true, {-1, -1}},
        };
        for (const bool opaque : {false, true}) {
            for (const char* screen : {"plain", "double"}) {
                for (const auto& row : rows) {
                    QTest::addRow("%s, %s, %s", opaque ? "opaque" : "with transparency", screen,
                                  row.name)
                        << QString::fromLatin1(screen) << row.box << row.centred << row.origin
                        << opaque;
                }
            }
        }
    }

    void placement() {
        QFETCH(QString, screen);
        QFETCH(QSize, box);
        QFETCH(bool, centred);
        QFETCH(QPoint, origin);
        QFETCH(bool, opaque);
        Host host;
        auto* picture = new SvgPicture(kFixture, kFixtureSize, &host);
        picture->setGeometry(QRect(kPictureAt, box));
        picture->setCentred(centred);
        picture->setOpaque(opaque);
        host.showOn(screen);
        QCOMPARE(picture->pictureOrigin(), origin);
        checkGrab(host, *picture, origin, screen == "double" ? 2.0 : 1.0);
    }

    // The stripe half a pixel wide is a blend at ratio 1 and a sharp device
    // pixel at ratio 2, so the picture is rendered for the device, not scaled.
    void stripeIsSharpOnlyAtRatioTwo() {
        Host host;
        auto* picture = new SvgPicture(kFixture, kFixtureSize, &host);
        picture->setGeometry(QRect(QPoint(0, 0), kFixtureSize));
        host.showOn("plain");
        const QRgb blend = host.grab().toImage().pixel(4, 1);
        QVERIFY(qRed(blend) > 0 && qGreen(blend) > 0);
        host.showOn("double");
        QCOMPARE(host.grab().toImage().pixel(9, 2), 0xFF00FF00);
    }

    void rendersAgainWhenTheRatioChanges_data() {
        QTest::addColumn<bool>("opaque");
        QTest::newRow("with transparency") << false;
        QTest::newRow("opaque") << true;
    }

    void rendersAgainWhenTheRatioChanges() {
        QFETCH(bool, opaque);
        Host host;
        auto* picture = new SvgPicture(kFixture, kFixtureSize, &host);
        picture->setGeometry(QRect(kPictureAt, kFixtureSize));
        picture->setOpaque(opaque);
        host.showOn("plain");
        checkGrab(host, *picture, {0, 0}, 1.0);
        host.showOn("double");
        checkGrab(host, *picture, {0, 0}, 2.0);
        host.showOn("plain");
        checkGrab(host, *picture, {0, 0}, 1.0);
    }

    // The icon holds one picture for each size asked for, each drawn at its
    // size: every pixel of the fixture where it lies wholly inside one area.
    void iconHoldsOnePictureDrawnAtEachSize() {
        const QSize sizes[] = {kFixtureSize, kFixtureSize * 2, kFixtureSize * 3};
        const QIcon icon = kalimbra::pictureIcon(kFixture, sizes);
        QCOMPARE(icon.availableSizes(), QList<QSize>(std::begin(sizes), std::end(sizes)));
        for (const QSize size : sizes) {
            const qreal ratio = size.width() / qreal(kFixtureSize.width());
            const QImage image =
                icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), size);
            int checked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (const std::optional<QRgb> expected = fixturePixel(x, y, ratio)) {
                        QCOMPARE(image.pixel(x, y), *expected);
                        ++checked;
                    }
                }
            }
            QVERIFY(checked > image.width() * image.height() / 2);
        }
    }

    // A window icon goes to the desktop in device pixels: asked at a scale of 3
    // for its pictures, as Qt's X11 backend asks, it hands each one over as drawn.
    void iconHandsItsPicturesOverUnscaledAtAnyRatio() {
        const QSize sizes[] = {kFixtureSize, kFixtureSize * 2};
        const QIcon icon = kalimbra::pictureIcon(kFixture, sizes);
        for (const QSize size : sizes) {
            QCOMPARE(icon.pixmap(size, 3.0).size(), size);
        }
        QCOMPARE(icon.pixmap(kFixtureSize * 4, 1.0).size(), kFixtureSize * 2);
    }

    void passesMousePressesToItsParent_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("contextMenus");
        QTest::newRow("left button") << Qt::LeftButton << 0;
        QTest::newRow("right button") << Qt::RightButton << 1;
    }

    void passesMousePressesToItsParent() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, contextMenus);
        Host host;
        auto* picture = new SvgPicture(kFixture, kFixtureSize, &host);
        picture->setGeometry(QRect(kPictureAt, kFixtureSize));
        host.showOn("plain");
        QTest::mouseClick(picture, button, {}, QPoint(3, 3));
        QCOMPARE(host.presses, 1);
        QCOMPARE(host.lastButton, button);
        QCOMPARE(host.contextMenus, contextMenus);
    }

    void passesContextMenuRequestsToItsParent() {
        Host host;
        auto* picture = new SvgPicture(kFixture, kFixtureSize, &host);
        picture->setGeometry(QRect(kPictureAt, kFixtureSize));
        host.showOn("plain");
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(3, 3),
                                  picture->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(picture, &request);
        QCOMPARE(host.contextMenus, 1);
    }

    void takesNoFocus() {
        SvgPicture picture(kFixture, kFixtureSize);
        QCOMPARE(picture.focusPolicy(), Qt::NoFocus);
        QCOMPARE(picture.sizeHint(), kFixtureSize);
    }
};

QTEST_MAIN(SvgPictureTest)
#include "svg_picture_test.moc"
