// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A paint device that notes what Qt's Windows print engine would hand the
// printer as a picture rather than as vectors. That engine (QAlphaPaintEngine
// under QWin32PrintEngine) turns into a picture, with all that is painted
// over it, the area of each shape filled with a brush that is neither none
// nor solid and opaque, or outlined with a pen whose brush is not solid and
// opaque (a pen that paints nothing among them), of each text in such a pen,
// and anything painted with an opacity below 1 or as a translucent pixmap.
// It measures as an A4 page at a printer's resolution.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QTextItem>
#include <climits>

namespace kalimbra::testing {

class WindowsPrintCheckEngine : public QPaintEngine {
public:
    WindowsPrintCheckEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) {
            m_pen = state.pen();
        }
        if (state.state() & DirtyBrush) {
            m_brush = state.brush();
        }
        if (state.state() & DirtyOpacity) {
            m_opacity = state.opacity();
        }
    }

    void drawPath(const QPainterPath& path) override {
        if (!isSolid(m_brush) || !penIsSolid()) {
            note(QStringLiteral("a shape with brush %1, pen brush %2")
                     .arg(m_brush.style())
                     .arg(m_pen.style() == Qt::NoPen ? -1 : m_pen.brush().style()),
                 path.boundingRect());
        }
        checkOpacity(path.boundingRect());
    }
    // As that engine does, a line too counts its brush.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        drawPath(path);
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        if (!penIsSolid()) {
            note(QStringLiteral("the text \"%1\" in pen brush %2")
                     .arg(item.text())
                     .arg(m_pen.brush().style()),
                 QRectF(position, QSizeF(item.width(), item.ascent())));
        }
        checkOpacity(QRectF(position, QSizeF(item.width(), item.ascent())));
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override {
        if (pixmap.hasAlpha()) {
            note(QStringLiteral("a translucent pixmap"), target);
        }
        checkOpacity(target);
    }

    // Each painting that a Windows printer would get as a picture, with where
    // it stands in the device's pixels.
    QStringList pictures;

private:
    static bool isSolid(const QBrush& brush) {
        return brush.style() == Qt::NoBrush ||
               (brush.style() == Qt::SolidPattern && brush.isOpaque());
    }
    bool penIsSolid() const {
        return m_pen.style() == Qt::NoPen ||
               (m_pen.brush().style() == Qt::SolidPattern && m_pen.brush().isOpaque());
    }
    void checkOpacity(const QRectF& logical) {
        if (m_opacity < 1) {
            note(QStringLiteral("an opacity of %1").arg(m_opacity), logical);
        }
    }
    void note(const QString& what, const QRectF& logical) {
        const QRectF device = state->transform().mapRect(logical);
        pictures.append(QStringLiteral("%1 at %2, %3, %4 x %5")
                            .arg(what)
                            .arg(device.x(), 0, 'f', 0)
                            .arg(device.y(), 0, 'f', 0)
                            .arg(device.width(), 0, 'f', 0)
                            .arg(device.height(), 0, 'f', 0));
    }

    QPen m_pen;
    QBrush m_brush;
    qreal m_opacity = 1;
};

class WindowsPrintCheck : public QPaintDevice {
public:
    explicit WindowsPrintCheck(int dpi = 600) : m_dpi(dpi) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList pictures() const { return m_engine.pictures; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return qRound(210 / 25.4 * m_dpi);
            case PdmHeight:
                return qRound(297 / 25.4 * m_dpi);
            case PdmWidthMM:
                return 210;
            case PdmHeightMM:
                return 297;
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return m_dpi;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return qRound(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_dpi;
    mutable WindowsPrintCheckEngine m_engine;
};

}  // namespace kalimbra::testing
