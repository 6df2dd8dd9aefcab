// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A command picture: an SVG picture with a pointing-hand cursor that emits
// clicked() on a left click (pressed and released over it). It never takes the
// keyboard focus, so a command reads the fields exactly as they stand. Other
// buttons pass on to the parent, as over any picture. A double click is one
// click.
#pragma once

#include "components/labels/left_click.h"
#include "components/pictures/svg_picture.h"

namespace kalimbra {

class PictureButton : public SvgPicture {
    Q_OBJECT

public:
    PictureButton(const QString& resource, QSize naturalSize, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LeftClick m_click;
};

}  // namespace kalimbra
