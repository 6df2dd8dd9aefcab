/*
 * Renders an SVG resource into a transparent pixmap and wraps it as an icon.
 */
#include "components/svg_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kalimbra {

QIcon svgIcon(const QString& resource, QSize size, qreal ratio) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Set after painting, so the render above is measured in device pixels.
    picture.setDevicePixelRatio(ratio);
    return QIcon(picture);
}

}  // namespace kalimbra
