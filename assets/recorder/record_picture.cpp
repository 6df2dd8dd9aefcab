// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Records an SVG master into the picture the application replays (the format
// components/pictures/recorded_picture.h reads): the master drawn by Qt Svg at its own
// size into a QPicture. A master printed on paper (--paper) is recorded in
// the forms every print engine keeps as vectors (solid_fill_device.h), and
// one that cannot be is refused.
//
//   record_picture [--paper] MASTER.svg RECORDING

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "components/design/design_font.h"
#include "components/pictures/recorded_picture.h"
#include "solid_fill_device.h"

namespace {

int fail(const char* what, const char* path) {
    std::fprintf(stderr, "record_picture: %s %s\n", what, path);
    return 1;
}

// The master drawn into `picture`; for paper, what a print engine would still
// send as a picture, which must be nothing.
QString record(QSvgRenderer& renderer, QPicture& picture, bool paper) {
    const QRectF bounds(QPointF(0, 0), QSizeF(renderer.defaultSize()));
    QPainter painter(&picture);
    if (!paper) {
        renderer.render(&painter, bounds);
        return {};
    }
    kalimbra::SolidFillDevice solid(painter);
    QPainter solidPainter(&solid);
    renderer.render(&solidPainter, bounds);
    solidPainter.end();
    return solid.unsolidPainting();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool paper = argc == 4 && qstrcmp(argv[1], "--paper") == 0;
    if (argc != 3 && !paper) {
        std::fprintf(stderr, "usage: record_picture [--paper] MASTER.svg RECORDING\n");
        return 2;
    }
    const char* master = argv[argc - 2];
    const char* recordingPath = argv[argc - 1];
    // Fonts need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    kalimbra::installFontSubstitutions();

    QSvgRenderer renderer(QString::fromLocal8Bit(master));
    if (!renderer.isValid()) {
        return fail("cannot read", master);
    }
    QPicture picture;
    const QString unsolid = record(renderer, picture, paper);
    if (!unsolid.isEmpty()) {
        std::fprintf(stderr, "record_picture: %s paints %s, which a printer gets as a picture\n",
                     master, qPrintable(unsolid));
        return 1;
    }
    QSaveFile recording(QString::fromLocal8Bit(recordingPath));
    if (!recording.open(QIODevice::WriteOnly) ||
        !kalimbra::writeRecordedPicture(recording, renderer.defaultSize(), picture) ||
        !recording.commit()) {
        return fail("cannot write", recordingPath);
    }
    return 0;
}
