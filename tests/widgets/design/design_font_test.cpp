// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// The design's families on Windows: the system's own face where it has one
// as outlines, the face the program carries where it lacks it or has it only
// as bitmaps. Run under Wine in prefixes with different faces:
// KALIMBRA_SYSTEM_FACES lists the design's families that the prefix has as
// outlines, KALIMBRA_BITMAP_FACES those it has only as bitmaps, and
// KALIMBRA_ONLY_CARRIED_STAND_INS says that it has no face of the stand-ins'
// families but the program's own.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

#include "components/design/design_font.h"

namespace {

// One table of an OpenType file, found through its table directory.
QByteArray sfntTable(const QByteArray& file, const char tag[4]) {
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    if (file.size() < 12) {
        return {};
    }
    const int tables = qFromBigEndian<quint16>(data + 4);
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= file.size(); ++i) {
        const uchar* record = data + 12 + 16 * i;
        if (QByteArrayView(record, 4) == QByteArrayView(tag, 4)) {
            const quint32 offset = qFromBigEndian<quint32>(record + 8);
            const quint32 length = qFromBigEndian<quint32>(record + 12);
            return file.mid(offset, length);
        }
    }
    return {};
}

QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How much ink a text leaves, drawn in black on white: the sum over the
// pixels of how dark each is.
template <typename Draw>
qint64 inkOf(Draw draw) {
    QImage image(800, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += 255 - qGray(image.pixel(x, y));
        }
    }
    return ink;
}

}  // namespace

class DesignFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_systemFaces =
            qEnvironmentVariable("KALIMBRA_SYSTEM_FACES").split(u',', Qt::SkipEmptyParts);
        m_bitmapFaces =
            qEnvironmentVariable("KALIMBRA_BITMAP_FACES").split(u',', Qt::SkipEmptyParts);
        m_onlyCarriedStandIns = qEnvironmentVariableIsSet("KALIMBRA_ONLY_CARRIED_STAND_INS");
        kalimbra::installFontSubstitutions();
    }

    void eachFamilyIsTheSystemsFaceElseTheCarriedOne_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<QString>("carriedFace");
        QTest::newRow("Arial") << "Arial" << false << "Liberation Sans"
                               << ":/fonts/LiberationSans-Regular.ttf";
        QTest::newRow("Arial bold") << "Arial" << true << "Liberation Sans"
                                    << ":/fonts/LiberationSans-Bold.ttf";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << "Liberation Sans"
                                       << ":/fonts/LiberationSans-Regular.ttf";
        QTest::newRow("Bookman Old Style bold") << "Bookman Old Style" << true << "URW Bookman"
                                                << ":/fonts/URWBookman-Demi.otf";
    }

    void eachFamilyIsTheSystemsFaceElseTheCarriedOne() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, standIn);
        QFETCH(QString, carriedFace);
        const QFont font = kalimbra::designFont(family.toUtf8().constData(), 16, bold);
        const QFontInfo drawn(font);
        QCOMPARE(drawn.bold(), bold);
        if (m_systemFaces.contains(family)) {
            QVERIFY(QFont::substitutes(family).isEmpty());
            QCOMPARE(drawn.family(), family);
            return;
        }
        if (m_bitmapFaces.contains(family)) {
            QVERIFY(QFontDatabase::hasFamily(family));
            QVERIFY(!QFontDatabase::isSmoothlyScalable(family));
        }
        QCOMPARE(QFont::substitute(family).toLower(), standIn.toLower());
        QCOMPARE(drawn.family(), standIn);
        if (!m_onlyCarriedStandIns) {
            return;
        }
        // The face drawn is the carried file itself.
        const QByteArray head = sfntTable(fileContents(carriedFace), "head");
        QVERIFY(!head.isEmpty());
        QCOMPARE(QRawFont::fromFont(font).fontTable("head"), head);
    }

    // The carried URW Bookman Demi, the one face of its family in each
    // prefix, is itself the bold the design asks for: the logo's font is
    // drawn with it as it is, with the ink of its glyphs as the file has
    // them, and not emboldened again.
    void theCarriedBoldIsDrawnAsItIs() {
        const QFont font = kalimbra::designFont("Bookman Old Style", 64, true);
        QVERIFY(font.bold());
        const QString logo = QStringLiteral("KALimbra");
        const QRawFont face(fileContents(QStringLiteral(":/fonts/URWBookman-Demi.otf")), 64);
        QVERIFY(face.isValid());
        const qint64 drawn = inkOf([&](QPainter& painter) {
            painter.setFont(font);
            painter.drawText(QPointF(10, 100), logo);
        });
        const qint64 asItIs = inkOf([&](QPainter& painter) {
            QGlyphRun run;
            run.setRawFont(face);
            run.setGlyphIndexes(face.glyphIndexesForString(logo));
            QList<QPointF> positions;
            QPointF pen(10, 100);
            for (const QPointF& advance : face.advancesForGlyphIndexes(run.glyphIndexes())) {
                positions.append(pen);
                pen += advance;
            }
            run.setPositions(positions);
            painter.drawGlyphRun(QPointF(), run);
        });
        // emboldened again, the logo has a third more ink
        QVERIFY2(qAbs(drawn - asItIs) < asItIs / 20,
                 qPrintable(QStringLiteral("ink %1 drawn, %2 in the face").arg(drawn).arg(asItIs)));
    }

private:
    QStringList m_systemFaces;
    QStringList m_bitmapFaces;
    bool m_onlyCarriedStandIns = false;
};

QTEST_MAIN(DesignFontTest)
#include "design_font_test.moc"
