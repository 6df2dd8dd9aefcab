// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A label drawn with a drop shadow: the text first in the shadow colour,
// shifted right and down by the shadow size, then in its own colour at its
// place, both in the widget's font from the box's top-left corner and clipped
// to the box. No background; mouse presses pass on to the parent.
//
// The text is drawn without kerning, as the design's 3D label drew its
// caption: glyph after glyph at the face's advances. The logo's face, URW
// Bookman, kerns in its OpenType file (which the Windows program carries) and
// not in its Type 1 files (which fontconfig takes on Linux): so it has one
// width on every system.
//
// A text with its shadow a little wider than the box, as a stand-in face may
// draw one that the design's face fitted, is condensed across to fit it, down
// to kMostCondensed of its width, so that no letter is cut; a text wider
// still is cut at the box's edge.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

namespace kalimbra {

class ShadowLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMostCondensed = 0.9;

    explicit ShadowLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setColour(const QColor& colour);
    QColor colour() const;
    void setShadow(const QColor& colour, int size);
    QColor shadowColour() const;
    int shadowSize() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeFont();
    // The across scale that fits the text and its shadow to the box, 1 when
    // it fits already or cannot be fitted.
    void fitToBox();
    void drawText(QPainter& painter, const QColor& colour, QPoint offset) const;

    QFont m_unkernedFont;
    double m_across = 1;
    QString m_text;
    QColor m_colour = Qt::black;
    QColor m_shadowColour = Qt::gray;
    int m_shadowSize = 0;
};

}  // namespace kalimbra
