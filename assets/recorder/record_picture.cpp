// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Records an SVG master into the picture the application replays (the format
// components/recorded_picture.h reads): the master drawn by Qt Svg at its own
// size into a QPicture.
//
//   record_picture MASTER.svg RECORDING

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "components/design_font.h"
#include "components/recorded_picture.h"

namespace {

int fail(const char* what, const char* path) {
    std::fprintf(stderr, "record_picture: %s %s\n", what, path);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_picture MASTER.svg RECORDING\n");
        return 2;
    }
    // Fonts need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    kalimbra::installFontSubstitutions();

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        return fail("cannot read", argv[1]);
    }
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    }
    QSaveFile recording(QString::fromLocal8Bit(argv[2]));
    if (!recording.open(QIODevice::WriteOnly) ||
        !kalimbra::writeRecordedPicture(recording, renderer.defaultSize(), picture) ||
        !recording.commit()) {
        return fail("cannot write", argv[2]);
    }
    return 0;
}
