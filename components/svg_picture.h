// A picture drawn from its SVG master, rendered at the exact pixel size times
// the device pixel ratio: from the box's top-left corner and clipped to it,
// or centred in it. Takes no focus and passes mouse presses to its parent.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace kalimbra {

class SvgPicture : public QWidget {
    Q_OBJECT

public:
    // `naturalSize` is the picture's own size in pixels at 96 dpi.
    SvgPicture(const QString& resource, QSize naturalSize, QWidget* parent = nullptr);

    void setCentred(bool centred);
    QString resource() const;
    QSize naturalSize() const;
};

}  // namespace kalimbra
