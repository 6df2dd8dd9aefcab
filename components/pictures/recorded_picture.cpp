// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/recorded_picture.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>

namespace kalimbra {

namespace {

// Reads and writes a recording as a magic number, a size and a QPicture through one fixed
// QDataStream version, and replays it into a rectangle. Loading sets both fields or neither, so an
// empty size alone marks a failed load, and paint then draws nothing.
constexpr quint32 kMagic = 0x4b504943;  // "KPIC"
constexpr auto kStreamVersion = QDataStream::Qt_6_4;

}  // namespace

RecordedPicture::RecordedPicture(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QDataStream stream(&file);
    stream.setVersion(kStreamVersion);
    quint32 magic = 0;
    QSize size;
    QPicture picture;
    stream >> magic >> size >> picture;
    // A failed read stays in the stream's status, so one test covers all three. An empty size is
    // refused because paint divides by its width and height.
    if (stream.status() == QDataStream::Ok && magic == kMagic && !size.isEmpty()) {
        m_size = size;
        m_picture = picture;
    }
}

bool RecordedPicture::isValid() const {
    return !m_size.isEmpty();
}

QSize RecordedPicture::size() const {
    return m_size;
}

void RecordedPicture::paint(QPainter& painter, const QRectF& target) const {
    if (!isValid()) {
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_size.width(), target.height() / m_size.height());
    // A picture replays scaled by the device's resolution over its own, to
    // keep its size in inches: undone, so that it keeps the painter's units.
    const QPaintDevice* device = painter.device();
    if (device->logicalDpiX() != m_picture.logicalDpiX() ||
        device->logicalDpiY() != m_picture.logicalDpiY()) {
        // With a picture of 96 dpi on a device of 192, the replay would double it; 96 / 192 = 0.5
        // cancels that.
        painter.scale(qreal(m_picture.logicalDpiX()) / device->logicalDpiX(),
                      qreal(m_picture.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(0, 0, m_picture);
    painter.restore();
}

bool writeRecordedPicture(QIODevice& device, QSize size, const QPicture& picture) {
    QDataStream stream(&device);
    stream.setVersion(kStreamVersion);
    // The constructor reads these fields in this order.
    stream << kMagic << size << picture;
    return stream.status() == QDataStream::Ok;
}

}  // namespace kalimbra
