// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// Pictures drawn from their recorded SVG masters for a device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <span>

namespace kalimbra {

class RecordedPicture;

// `size` in pixels at 96 dpi; the pixmap holds `size` times `ratio` device
// pixels, transparent where the master draws nothing.
QPixmap renderPicture(const RecordedPicture& picture, QSize size, qreal ratio);

// A window icon holding one picture for each of `sizes`, in device pixels,
// for the desktop to choose from, handed over at those sizes whatever the
// scale. Rendered once: a QIcon that renders itself
// would render again at every standard size for each window that takes it.
QIcon pictureIcon(const QString& resource, std::span<const QSize> sizes);

}  // namespace kalimbra
