// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/picture_render.h"

#include <QPainter>

#include "components/recorded_picture.h"

namespace kalimbra {

QPixmap renderPicture(const RecordedPicture& picture, QSize size, qreal ratio) {
    // Rounded to whole device pixels: 33 at a ratio of 1.25 gives 41.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap image(pixels);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set only after painting: set earlier, it would make the painter scale its coordinates, and
    // the picture would be drawn too large.
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon pictureIcon(const QString& resource, std::span<const QSize> sizes) {
    // Loaded once and drawn afresh at each size.
    const RecordedPicture picture(resource);
    QIcon icon;
    for (const QSize size : sizes) {
        icon.addPixmap(renderPicture(picture, size, 1.0));
    }
    return icon;
}

}  // namespace kalimbra
