// A label drawn with a drop shadow: the text first in the shadow colour,
// shifted right and down by the shadow size, then in its own colour at its
// place, both from the box's top-left corner and clipped to the box. No
// background.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace kalimbra {

class ShadowLabel : public QWidget {
    Q_OBJECT

public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setColour(const QColor& colour);
    void setShadow(const QColor& colour, int size);
};

}  // namespace kalimbra
