// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/svg_picture.h"

#include <QImage>
#include <QPainter>

#include "components/pictures/picture_render.h"

namespace kalimbra {

// Paints a recorded picture in one of three ways: from a kept rendering cut to an outline,
// straight onto the widget when opaque, or through a fresh transparent pixmap. The recording is
// loaded by the first paint that needs it, and all three ways place it at pictureOrigin. The
// setters only store their value and ask for a repaint, so the work happens in paintEvent.
SvgPicture::SvgPicture(const QString& resource, QSize naturalSize, QWidget* parent)
    : QWidget(parent), m_resource(resource), m_naturalSize(naturalSize) {
    setFocusPolicy(Qt::NoFocus);
}

void SvgPicture::setCentred(bool centred) {
    m_centred = centred;
    update();
}

void SvgPicture::setOpaque(bool opaque) {
    m_opaque = opaque;
    update();
}

bool SvgPicture::isOpaque() const {
    return m_opaque;
}

void SvgPicture::setOutline(const QPainterPath& outline) {
    m_outline = outline;
    // The kept rendering has the old outline cut into it; a null pixmap makes cutRenderingFor
    // build another.
    m_cutRendering = QPixmap();
    update();
}

QPainterPath SvgPicture::outline() const {
    return m_outline;
}

bool SvgPicture::isCentred() const {
    return m_centred;
}

QString SvgPicture::resource() const {
    return m_resource;
}

QSize SvgPicture::naturalSize() const {
    return m_naturalSize;
}

QSize SvgPicture::sizeHint() const {
    return m_naturalSize;
}

// Centring truncates toward zero, so a picture one pixel wider than its box
// stays flush with the box's left edge.
QPoint SvgPicture::pictureOrigin() const {
    if (!m_centred) {
        return {0, 0};
    }
    // A picture 103 wide in a box of 100 starts at -3 / 2 = -1.
    return {(width() - m_naturalSize.width()) / 2, (height() - m_naturalSize.height()) / 2};
}

const RecordedPicture& SvgPicture::picture() {
    if (!m_picture) {
        m_picture.emplace(m_resource);
    }
    return *m_picture;
}

const QPixmap& SvgPicture::cutRenderingFor(qreal ratio) {
    if (m_cutRendering.isNull() || m_cutRendering.devicePixelRatio() != ratio) {
        m_cutRendering = renderPicture(picture(), m_naturalSize, ratio);
        cutToOutline(m_cutRendering);
    }
    return m_cutRendering;
}

// Keeps what lies inside the outline, with the outline's antialiased coverage
// as the edge pixels' alpha.
void SvgPicture::cutToOutline(QPixmap& image) const {
    QImage coverage(image.size(), QImage::Format_ARGB32_Premultiplied);
    // With the same ratio as the image, the outline's logical units fall on the same device pixels
    // in both.
    coverage.setDevicePixelRatio(image.devicePixelRatio());
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is in the box's coordinates, the image in the picture's: with the origin at
        // (10, 5), the point (12, 9) becomes (2, 4).
        painter.fillPath(m_outline.translated(-QPointF(pictureOrigin())), Qt::black);
    }
    QPainter painter(&image);
    // Multiplies the picture's alpha by that of the coverage, whose black colour plays no part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPoint(0, 0), coverage);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    // The size is tested first, so an empty one never causes the recording to be read.
    if (m_naturalSize.isEmpty() || !picture().isValid()) {
        return;
    }
    QPainter painter(this);
    // The outline is tested before opacity, so an opaque picture with an outline is still cut.
    if (!m_outline.isEmpty()) {
        painter.drawPixmap(pictureOrigin(), cutRenderingFor(devicePixelRatioF()));
    } else if (m_opaque) {
        picture().paint(painter, QRectF(pictureOrigin(), QSizeF(m_naturalSize)));
    } else {
        painter.drawPixmap(pictureOrigin(),
                           renderPicture(picture(), m_naturalSize, devicePixelRatioF()));
    }
}

}  // namespace kalimbra
