// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Pictures drawn from their SVG masters for a device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace kalimbra {

// `size` in pixels at 96 dpi; the pixmap holds `size` times `ratio` device
// pixels, transparent where the master draws nothing.
QPixmap renderSvg(QSvgRenderer& renderer, QSize size, qreal ratio);

// A window icon holding one picture: cheaper than an SVG-backed QIcon, which
// the window system integration renders at every standard size when the
// window is created.
QIcon svgIcon(const QString& resource, QSize size, qreal ratio);

}  // namespace kalimbra
