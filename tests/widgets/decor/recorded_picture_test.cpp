// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Every picture recorded at build time replays exactly as Qt Svg renders its
// master: each SVG of assets/ drawn both ways into the same antialiased ARGB
// image at the device pixel ratios a screen may have, on a screen's
// resolution and on a printer's, compared pixel by pixel.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "components/design_font.h"
#include "components/recorded_picture.h"

using kalimbra::RecordedPicture;

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPrinterDpi = 300;

// Makes the same blank canvas for both ways of drawing. QImage counts in dots per metre, so 96 dpi
// becomes 3780 and 300 dpi becomes 11811. The fill is needed because a new QImage holds undefined
// pixels.
QImage transparentImage(QSize size, int dpi = kScreenDpi) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::transparent);
    return image;
}

// Gives the expected picture, drawn from the SVG file and stretched to the full size.
QImage renderedBySvg(const QString& master, QSize size, int dpi) {
    QImage image = transparentImage(size, dpi);
    QPainter painter(&image);
    QSvgRenderer(master).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The counterpart of renderedBySvg: same canvas and same target rectangle, so a difference can
// come from the recording alone.
QImage replayed(const RecordedPicture& picture, QSize size, int dpi) {
    QImage image = transparentImage(size, dpi);
    QPainter painter(&image);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The pixels that differ, as ImageMagick's -metric AE counts them, and the
// first of them.
struct Difference {
    int pixels = 0;
    // Has a meaning only when pixels is above 0; otherwise it stays at (0, 0).
    QPoint first;
};

// Both images must have the same size, as the loops follow the expected one. They go row by row,
// so the first difference is the topmost, and the leftmost in its row.
Difference compare(const QImage& expected, const QImage& actual) {
    Difference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The count rises just when the pixels differ, because && skips its right side
            // otherwise. The value before the increment is 0 for the first difference alone, which
            // is the one stored.
            if (expected.pixel(x, y) != actual.pixel(x, y) && difference.pixels++ == 0) {
                difference.first = {x, y};
            }
        }
    }
    return difference;
}

}  // namespace

// The masters are read from the assets folder when the test runs, while the recordings come from
// the program's resources. An SVG added without a recording therefore fails by itself, with no
// list to keep up to date.
class RecordedPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Must come before any drawing, so that text in a picture meets the same fonts both ways.
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    void replaysAsQtSvgRenders_data() {
        QTest::addColumn<QString>("master");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("dpi");
        const QFileInfoList masters =
            QDir(QStringLiteral(KALIMBRA_ASSETS_DIR)).entryInfoList({QStringLiteral("*.svg")});
        // A wrong or empty folder would produce no rows and leave nothing compared, so it counts
        // as a failure.
        QVERIFY(!masters.isEmpty());
        for (const QFileInfo& master : masters) {
            for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
                for (const int dpi : {kScreenDpi, kPrinterDpi}) {
                    // Four scales and two resolutions give eight rows for each master. The name
                    // holds all three values, which tells the rows apart in the report.
                    QTest::addRow("%s at %.2f, %d dpi", qPrintable(master.fileName()), scale, dpi)
                        << master.absoluteFilePath() << scale << dpi;
                }
            }
        }
    }

    void replaysAsQtSvgRenders() {
        QFETCH(QString, master);
        QFETCH(qreal, scale);
        QFETCH(int, dpi);
        // The recording is found by name: logo.svg leads to :/pictures/logo.picture. Just the last
        // suffix is dropped, so a.b.svg would lead to a.b.picture.
        const RecordedPicture picture(
            QStringLiteral(":/pictures/%1.picture").arg(QFileInfo(master).completeBaseName()));
        QVERIFY2(picture.isValid(), "no recording of this master");
        QCOMPARE(picture.size(), QSvgRenderer(master).defaultSize());
        // Rounded to whole pixels: a width of 33 at 1.25 is 41.25 and becomes 41. Both images use
        // this rounded size.
        const QSize size = (QSizeF(picture.size()) * scale).toSize();
        const QImage expected = renderedBySvg(master, size, dpi);
        const Difference difference = compare(expected, replayed(picture, size, dpi));
        QVERIFY2(difference.pixels == 0,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ, the first at %3, %4")
                                .arg(difference.pixels)
                                .arg(size.width() * size.height())
                                .arg(difference.first.x())
                                .arg(difference.first.y())));
        // Not an empty picture compared with an empty one.
        QVERIFY(expected != transparentImage(size));
    }

    void missingOrForeignResourceIsInvalid_data() {
        QTest::addColumn<QString>("resource");
        QTest::newRow("missing") << QStringLiteral(":/pictures/none.picture");
        // A file that exists but is no recording, so validity must depend on the content and not
        // on finding the file.
        QTest::newRow("an SVG master") << QStringLiteral(KALIMBRA_ASSETS_DIR "/logo.svg");
    }

    void missingOrForeignResourceIsInvalid() {
        QFETCH(QString, resource);
        const RecordedPicture picture(resource);
        QVERIFY(!picture.isValid());
        QImage image = transparentImage({8, 8});
        QPainter painter(&image);
        // Painting an invalid picture must leave the canvas untouched; on a transparent image even
        // one drawn pixel would show.
        picture.paint(painter, QRectF(0, 0, 8, 8));
        // Ends the drawing before the image is compared.
        painter.end();
        QCOMPARE(image, transparentImage({8, 8}));
    }
};

QTEST_MAIN(RecordedPictureTest)
#include "recorded_picture_test.moc"
