// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Pictures drawn from their recorded SVG masters for a device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kalimbra {

class RecordedPicture;

// `size` in pixels at 96 dpi; the pixmap holds `size` times `ratio` device
// pixels, transparent where the master draws nothing.
QPixmap renderPicture(const RecordedPicture& picture, QSize size, qreal ratio);

// A window icon holding one picture: cheaper than a QIcon that renders at
// every standard size when the window is created.
QIcon pictureIcon(const QString& resource, QSize size, qreal ratio);

}  // namespace kalimbra
