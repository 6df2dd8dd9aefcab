// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "components/pictures/picture_render.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>

#include "components/pictures/recorded_picture.h"

namespace kalimbra {
namespace {

// Pixmaps at sizes given in device pixels, handed over as they are whatever
// the ratio asked for: a window manager shown a window's icon at a scale of 3
// would otherwise be handed each size upscaled three times (a 768 px copy of
// the 256 px picture).
class DevicePixelIconEngine final : public QIconEngine {
public:
    void addPixmap(const QPixmap& pixmap, QIcon::Mode, QIcon::State) override {
        m_pixmaps.append(pixmap);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& pixmap : m_pixmaps) {
            sizes.append(pixmap.size());
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    // The smallest pixmap that covers `size`, else the largest, never scaled.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (m_pixmaps.isEmpty()) {
            return {};
        }
        const auto covers = [size](const QPixmap& pixmap) {
            return pixmap.width() >= size.width() && pixmap.height() >= size.height();
        };
        const auto byArea = [](const QPixmap& a, const QPixmap& b) {
            return a.width() * a.height() < b.width() * b.height();
        };
        QList<QPixmap> covering;
        std::copy_if(m_pixmaps.cbegin(), m_pixmaps.cend(), std::back_inserter(covering), covers);
        return covering.isEmpty() ? *std::max_element(m_pixmaps.cbegin(), m_pixmaps.cend(), byArea)
                                  : *std::min_element(covering.cbegin(), covering.cend(), byArea);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return pixmap((QSizeF(size) / scale).toSize(), mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QIconEngine* clone() const override { return new DevicePixelIconEngine(*this); }

private:
    QList<QPixmap> m_pixmaps;
};

}  // namespace

QPixmap renderPicture(const RecordedPicture& picture, QSize size, qreal ratio) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap image(pixels);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon pictureIcon(const QString& resource, std::span<const QSize> sizes) {
    const RecordedPicture picture(resource);
    QIcon icon(new DevicePixelIconEngine);
    for (const QSize size : sizes) {
        icon.addPixmap(renderPicture(picture, size, 1.0));
    }
    return icon;
}

}  // namespace kalimbra
