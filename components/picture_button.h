// A command picture: an SVG picture with a pointing-hand cursor that emits
// clicked() on a left click. It never takes the keyboard focus, so a command
// reads the fields exactly as they stand.
#pragma once

#include "components/svg_picture.h"

namespace kalimbra {

class PictureButton : public SvgPicture {
    Q_OBJECT

public:
    PictureButton(const QString& resource, QSize naturalSize, QWidget* parent = nullptr);

signals:
    void clicked();
};

}  // namespace kalimbra
