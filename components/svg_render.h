// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Pictures drawn from their SVG masters for a device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <span>

class QSvgRenderer;

namespace kalimbra {

// `size` in pixels at 96 dpi; the pixmap holds `size` times `ratio` device
// pixels, transparent where the master draws nothing.
QPixmap renderSvg(QSvgRenderer& renderer, QSize size, qreal ratio);

// A window icon holding one picture for each of `sizes`, in device pixels,
// for the desktop to choose from. Rendered once: an SVG-backed QIcon would be
// rendered again for each window that takes it.
QIcon svgIcon(const QString& resource, std::span<const QSize> sizes);

}  // namespace kalimbra
