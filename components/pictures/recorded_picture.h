// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A picture recorded from its SVG master when the program was built: the
// master drawn by Qt Svg at its own size into a QPicture, kept with that size
// (assets/recorder). Replaying it into a box scales it on each axis from that
// size to the box, as Qt Svg maps a master onto a box, so the result is the
// same without parsing SVG at run time and without Qt Svg at all.
#pragma once

#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

class QIODevice;
class QPainter;

namespace kalimbra {

class RecordedPicture {
public:
    // Invalid when the resource is missing or is no recording.
    explicit RecordedPicture(const QString& resource);

    bool isValid() const;
    // The master's own size, in pixels at 96 dpi.
    QSize size() const;
    // The whole picture stretched over `target`, in the painter's coordinates,
    // on a device of any resolution.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    QSize m_size;
    QPicture m_picture;
};

// The recording's format, written by the build's recorder.
bool writeRecordedPicture(QIODevice& device, QSize size, const QPicture& picture);

}  // namespace kalimbra
