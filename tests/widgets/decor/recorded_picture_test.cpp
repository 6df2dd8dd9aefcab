// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Every picture recorded at build time replays as Qt Svg renders its master:
// each SVG of assets/ drawn both ways into the same antialiased ARGB image at
// the device pixel ratios a screen may have, on a screen's resolution and on
// a printer's, compared pixel by pixel: exactly, except a picture printed on
// paper, whose gradients are recorded as solid bands; that one prints within a
// level of its master and leaves a Windows printer nothing to send as a
// picture.

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <functional>

#include "components/design/design_font.h"
#include "components/pictures/recorded_picture.h"
#include "tests/widgets/support/windows_print_check.h"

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

// A picture's size in pixels at 96 dpi, painted on a page of that size in a
// PDF at a printer's resolution, and the page as poppler renders it at 300
// dpi, as a printer fed the Linux print document would.
QImage printed(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint) {
    constexpr int kDocumentDpi = 1200;
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kDocumentDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size) * 25.4 / kScreenDpi, QPageSize::Millimeter),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size) * kDocumentDpi / kScreenDpi));
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kPrinterDpi), QStringLiteral("-")});
    pdftoppm.write(pdf);
    pdftoppm.closeWriteChannel();
    pdftoppm.waitForFinished(30000);
    return QImage::fromData(pdftoppm.readAllStandardOutput(), "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel lies within two pixels of an outline: where a neighbour is
// more than two levels off it. There rasterisers cover a pixel in part, and
// differently for a shading than for a fill.
bool nearAnOutline(const QImage& page, int x, int y) {
    const QRect around = QRect(x - 2, y - 2, 5, 5).intersected(page.rect());
    for (int v = around.top(); v <= around.bottom(); ++v) {
        for (int u = around.left(); u <= around.right(); ++u) {
            const QRgb a = page.pixel(x, y);
            const QRgb b = page.pixel(u, v);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 2) {
                return true;
            }
        }
    }
    return false;
}

// The masters recorded for paper, as the build lists them.
QStringList paperMasters() {
    return QStringLiteral(KALIMBRA_PAPER_MASTERS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

RecordedPicture recordingOf(const QString& master) {
    return RecordedPicture(
        QStringLiteral(":/pictures/%1.picture").arg(QFileInfo(master).completeBaseName()));
}

int levelsApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The pixels more than `levels` apart in a channel, and the first of them;
// with no levels, those that differ as ImageMagick's -metric AE counts them.
struct Difference {
    int pixels = 0;
    // Has a meaning only when pixels is above 0; otherwise it stays at (0, 0).
    QPoint first;
};

Difference compare(const QImage& expected, const QImage& actual, int levels) {
    Difference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (levelsApart(expected.pixel(x, y), actual.pixel(x, y)) > levels &&
                difference.pixels++ == 0) {
                difference.first = {x, y};
            }
        }
    }
    return difference;
}

}  // namespace

class RecordedPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Must come before any drawing, so that text in a picture meets the same fonts both ways.
    void initTestCase() { kalimbra::installFontSubstitutions(); }

    void replaysAsQtSvgRenders_data() {
        QTest::addColumn<QString>("master");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("levels");
        const QFileInfoList masters =
            QDir(QStringLiteral(KALIMBRA_ASSETS_DIR)).entryInfoList({QStringLiteral("*.svg")});
        QVERIFY(!masters.isEmpty());
        for (const QFileInfo& master : masters) {
            // Qt's raster engine shades a gradient up to three levels off its
            // exact colours; the bands are within a level of those.
            const int levels = paperMasters().contains(master.fileName()) ? 3 : 0;
            for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
                for (const int dpi : {kScreenDpi, kPrinterDpi}) {
                    QTest::addRow("%s at %.2f, %d dpi", qPrintable(master.fileName()), scale, dpi)
                        << master.absoluteFilePath() << scale << dpi << levels;
                }
            }
        }
    }

    void replaysAsQtSvgRenders() {
        QFETCH(QString, master);
        QFETCH(qreal, scale);
        QFETCH(int, dpi);
        QFETCH(int, levels);
        const RecordedPicture picture = recordingOf(master);
        QVERIFY2(picture.isValid(), "no recording of this master");
        QCOMPARE(picture.size(), QSvgRenderer(master).defaultSize());
        const QSize size = (QSizeF(picture.size()) * scale).toSize();
        const QImage expected = renderedBySvg(master, size, dpi);
        const Difference difference = compare(expected, replayed(picture, size, dpi), levels);
        QVERIFY2(difference.pixels == 0,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ, the first at %3, %4")
                                .arg(difference.pixels)
                                .arg(size.width() * size.height())
                                .arg(difference.first.x())
                                .arg(difference.first.y())));
        // Not an empty picture compared with an empty one.
        QVERIFY(expected != transparentImage(size));
    }

    void paperPicturesLeaveAPrinterNothingToSendAsAPicture_data() {
        QTest::addColumn<QString>("master");
        QVERIFY(!paperMasters().isEmpty());
        for (const QString& master : paperMasters()) {
            QTest::newRow(qPrintable(master)) << master;
        }
    }

    void paperPicturesLeaveAPrinterNothingToSendAsAPicture() {
        QFETCH(QString, master);
        const RecordedPicture picture = recordingOf(master);
        QVERIFY(picture.isValid());
        kalimbra::testing::WindowsPrintCheck printer;
        QPainter painter(&printer);
        picture.paint(painter, QRectF(QPointF(100, 100), QSizeF(picture.size()) * 3));
        painter.end();
        QVERIFY2(printer.pictures().isEmpty(), qPrintable(printer.pictures().join('\n')));
    }

    void paperPicturesPrintWithinALevelOfTheirMasters_data() {
        QTest::addColumn<QString>("master");
        for (const QString& master : paperMasters()) {
            QTest::newRow(qPrintable(master)) << master;
        }
    }

    // Poppler shades a gradient exactly. Qt's PDF engine filled the outline of
    // a pen that paints nothing, as Qt Svg's is for a text without one, so the
    // master's texts print thicker than the recording's, which has no pen:
    // only at outlines.
    void paperPicturesPrintWithinALevelOfTheirMasters() {
        QFETCH(QString, master);
        const RecordedPicture picture = recordingOf(master);
        const QString path = QStringLiteral(KALIMBRA_ASSETS_DIR "/") + master;
        const QImage expected = printed(picture.size(), [&](QPainter& p, const QRectF& box) {
            QSvgRenderer(path).render(&p, box);
        });
        const QImage actual =
            printed(picture.size(), [&](QPainter& p, const QRectF& box) { picture.paint(p, box); });
        QVERIFY(!expected.isNull());
        QCOMPARE(actual.size(), expected.size());
        int worst = 0;
        int compared = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (nearAnOutline(expected, x, y) || nearAnOutline(actual, x, y)) {
                    continue;
                }
                ++compared;
                worst = std::max(worst, levelsApart(expected.pixel(x, y), actual.pixel(x, y)));
            }
        }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
        QVERIFY(compared > expected.width() * expected.height() / 2);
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
