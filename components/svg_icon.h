// A window icon drawn once from its SVG master at one size and pixel ratio:
// cheaper than an SVG-backed QIcon, which the window system integration
// renders at every standard size when the window is created.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace kalimbra {

// `size` in pixels at 96 dpi; the picture holds `size` times `ratio` pixels.
QIcon svgIcon(const QString& resource, QSize size, qreal ratio);

}  // namespace kalimbra
