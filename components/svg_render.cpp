// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/svg_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kalimbra {

QPixmap renderSvg(QSvgRenderer& renderer, QSize size, qreal ratio) {
    // Rounded to whole device pixels: 15 by 15 at ratio 1.5 gives 22.5, so 23 a side.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set only after painting: set earlier, it would scale the painter too, and the target
    // rectangle, already in device pixels, would overshoot.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon svgIcon(const QString& resource, std::span<const QSize> sizes) {
    QSvgRenderer renderer(resource);
    QIcon icon;
    for (const QSize size : sizes) {
        icon.addPixmap(renderSvg(renderer, size, 1.0));
    }
    return icon;
}

}  // namespace kalimbra
