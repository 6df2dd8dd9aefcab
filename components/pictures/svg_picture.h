// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A picture drawn from its recorded SVG master, read when it first paints (a
// picture of a hidden window costs nothing until it shows): from the box's
// top-left corner and clipped to it, or centred in it, and optionally only
// inside an outline, antialiased at its edge. Takes no focus and passes mouse
// presses and context-menu requests to its parent.
//
// A picture keeps no rendering of itself, except one cut to an outline. An
// opaque picture, one whose every pixel its master paints (a window's
// background), is replayed at each paint straight onto what lies beneath,
// clipped to what is repainted. Any other is rendered at each paint at the
// exact pixel size times the device pixel ratio, onto transparency, and that
// rendering drawn: replayed straight onto what lies beneath, its antialiased
// edges would round otherwise. A picture cut to an outline is rendered so
// once, cut, and kept until the ratio changes.
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "components/pictures/recorded_picture.h"

namespace kalimbra {

class SvgPicture : public QWidget {
    Q_OBJECT

public:
    // `resource` is a recording (components/pictures/recorded_picture.h); `naturalSize`
    // is the picture's own size in pixels at 96 dpi.
    SvgPicture(const QString& resource, QSize naturalSize, QWidget* parent = nullptr);

    void setCentred(bool centred);
    void setOpaque(bool opaque);
    bool isOpaque() const;
    // In the box's coordinates; an empty outline draws the whole picture.
    void setOutline(const QPainterPath& outline);
    QPainterPath outline() const;
    bool isCentred() const;
    QString resource() const;
    QSize naturalSize() const;
    QSize sizeHint() const override;

    // Where the picture's top-left corner lies in the box.
    QPoint pictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RecordedPicture& picture();
    const QPixmap& cutRenderingFor(qreal ratio);
    void cutToOutline(QPixmap& image) const;

    QString m_resource;
    QSize m_naturalSize;
    std::optional<RecordedPicture> m_picture;
    QPixmap m_cutRendering;
    QPainterPath m_outline;
    bool m_centred = false;
    bool m_opaque = false;
};

}  // namespace kalimbra
