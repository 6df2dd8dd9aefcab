// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "solid_fill_device.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "components/pictures/solid_bands.h"

namespace kalimbra {
namespace {

// Tells whether fillBands() can stand in for the brush. Pad spread is required because the bands
// run from the start to the final stop once, with the first and last colours continued outside; an
// affine transform keeps each band a parallelogram.
bool isBandable(const QBrush& brush) {
    // Null for a brush without a gradient; the style test comes first in the condition below, so
    // the pointer is not followed then.
    const QGradient* gradient = brush.gradient();
    return brush.style() == Qt::LinearGradientPattern &&
           gradient->coordinateMode() == QGradient::LogicalMode &&
           gradient->spread() == QGradient::PadSpread && brush.transform().isAffine();
}

// A missing brush counts as solid because it paints nothing.
bool isSolid(const QBrush& brush) {
    return brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && brush.isOpaque());
}

// Where a gradient's bands lie over a shape: positions along its axis as
// fractions of it, and across it in the same unit, in the brush's space.
struct BandFrame {
    QPointF start;
    QPointF axis;                // from the start to the final stop
    QPointF across;              // the axis turned a quarter, of its length
    // 0 is the gradient's start and 1 its final stop; a shape that extends past either gives
    // values below 0 or above 1.
    double first = 0, last = 1;  // the shape's reach along the axis
    double left = 0, right = 0;  // and across it
};

// Takes the corners of the bounds into the brush's space and projects them on the axis and across
// it. With an axis from (0,0) to (10,0), no transform and bounds of x 5 to 20 and y 0 to 5, the
// squared length is 100, so the reach is 0.5 to 2 along and 0 to 0.5 across.
BandFrame bandFrame(const QLinearGradient& gradient, const QTransform& toBrush,
                    const QRectF& bounds) {
    BandFrame frame{gradient.start(), gradient.finalStop() - gradient.start(), {}};
    frame.across = QPointF(-frame.axis.y(), frame.axis.x());
    // The floor keeps the divisions below defined when the start and the final stop coincide.
    const double squared = std::max(1e-12, QPointF::dotProduct(frame.axis, frame.axis));
    const QPolygonF corners = toBrush.map(QPolygonF(bounds));
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF offset = corners[i] - frame.start;
        const double along = QPointF::dotProduct(offset, frame.axis) / squared;
        const double side = QPointF::dotProduct(offset, frame.across) / squared;
        // The first corner replaces the defaults, so the reach is the shape's own and is not
        // stretched to include 0 to 1.
        frame.first = i == 0 ? along : std::min(frame.first, along);
        frame.last = i == 0 ? along : std::max(frame.last, along);
        frame.left = i == 0 ? side : std::min(frame.left, side);
        frame.right = i == 0 ? side : std::max(frame.right, side);
    }
    return frame;
}

// The part of the shape's bounds from `from` on along the axis, in logical
// coordinates; a margin of a whole axis's length keeps its edges off the shape.
QPainterPath beyond(const BandFrame& frame, double from, const QTransform& fromBrush) {
    // A band that starts beyond the shape's far end can give near > far. The region then lies
    // wholly past the shape, and its intersection with the shape is empty.
    const double near = std::max(from, frame.first - 1);
    const double far = frame.last + 1;
    // The inverse of the projection in bandFrame(): fractions back to a point in the brush's
    // space.
    const auto at = [&](double along, double side) {
        return frame.start + frame.axis * along + frame.across * side;
    };
    QPainterPath region;
    // Mapped as a polygon, not a rectangle, so that a rotated or sheared gradient keeps its
    // slanted band edges.
    region.addPolygon(
        fromBrush.map(QPolygonF({at(near, frame.left - 1), at(far, frame.left - 1),
                                 at(far, frame.right + 1), at(near, frame.right + 1)})));
    region.closeSubpath();
    return region;
}

}  // namespace

// The engine behind SolidFillDevice: it passes state and drawing on to the target painter, except
// that linear gradient fills become solid bands. Whatever it cannot turn into a solid form is
// still drawn, but noted. State has to arrive through updateState() before the shapes that use it,
// since the drawing methods rely on m_banded and on the target's pen.
class SolidFillEngine : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand over gradients, transforms and clips as they are
    // instead of emulating them first. The target is held by reference and must outlive the
    // engine.
    explicit SolidFillEngine(QPainter& target) : QPaintEngine(AllFeatures), m_target(target) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override;

    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override { m_target.drawLines(lines, count); }
    void drawPoints(const QPointF* points, int count) override {
        m_target.drawPoints(points, count);
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override {
        m_target.drawTextItem(position, item);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;

    QString unsolidPainting() const { return m_unsolid; }

private:
    void updatePen(const QPen& pen);
    void updateBrush(const QBrush& brush);
    void fillBands(const QPainterPath& shape);
    // Asks the target's pen, not the caller's, because updatePen() may have replaced it with no
    // pen.
    bool hasOutline() const { return m_target.pen().style() != Qt::NoPen; }
    void note(const QString& what);

    QPainter& m_target;
    // The brush as set, kept because the target gets an empty one while the fill is banded.
    QBrush m_brush;
    bool m_banded = false;
    // Gathers over the whole painting and is not cleared; empty means nothing was noted.
    QString m_unsolid;
};

// Copies just the parts flagged as changed, so the target keeps the rest from earlier calls.
void SolidFillEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags flags = state.state();
    // First the transform: a clip is given in the coordinates it sets.
    if (flags & DirtyTransform) {
        m_target.setTransform(state.transform());
    }
    if (flags & DirtyPen) {
        updatePen(state.pen());
    }
    if (flags & DirtyBrush) {
        updateBrush(state.brush());
    }
    if (flags & DirtyBrushOrigin) {
        m_target.setBrushOrigin(state.brushOrigin());
    }
    if (flags & DirtyFont) {
        m_target.setFont(state.font());
    }
    if (flags & DirtyBackground) {
        m_target.setBackground(state.backgroundBrush());
    }
    if (flags & DirtyBackgroundMode) {
        m_target.setBackgroundMode(state.backgroundMode());
    }
    if (flags & DirtyClipRegion) {
        m_target.setClipRegion(state.clipRegion(), state.clipOperation());
    }
    if (flags & DirtyClipPath) {
        m_target.setClipPath(state.clipPath(), state.clipOperation());
    }
    // After the region and the path, since setting either on a QPainter turns clipping on; a
    // flagged disabled state must have the last word.
    if (flags & DirtyClipEnabled) {
        m_target.setClipping(state.isClipEnabled());
    }
    if (flags & DirtyHints) {
        // setRenderHints() adds to the hints already on, so the old ones are cleared first;
        // otherwise a hint the caller switched off would stay on.
        m_target.setRenderHints(m_target.renderHints(), false);
        m_target.setRenderHints(state.renderHints());
    }
    if (flags & DirtyCompositionMode) {
        m_target.setCompositionMode(state.compositionMode());
    }
    if (flags & DirtyOpacity) {
        if (state.opacity() < 1) {
            note(QStringLiteral("an opacity below 1"));
        }
        m_target.setOpacity(state.opacity());
    }
}

void SolidFillEngine::updatePen(const QPen& pen) {
    // A pen whose brush is empty draws nothing. Making it no pen lets hasOutline() answer false,
    // so banded shapes skip the outline step.
    if (pen.style() != Qt::NoPen && pen.brush().style() == Qt::NoBrush) {
        m_target.setPen(Qt::NoPen);
        return;
    }
    // Banding covers fills alone, so even a linear gradient is noted when a pen uses it.
    if (pen.style() != Qt::NoPen && !isSolid(pen.brush())) {
        note(QStringLiteral("a pen that is not solid and opaque"));
    }
    m_target.setPen(pen);
}

void SolidFillEngine::updateBrush(const QBrush& brush) {
    m_brush = brush;
    m_banded = isBandable(brush);
    if (!m_banded && !isSolid(brush)) {
        note(QStringLiteral("a brush that is not solid and opaque, nor a linear gradient"));
    }
    // A banded shape is filled by fillBands(); the target draws its outline.
    m_target.setBrush(m_banded ? QBrush() : brush);
}

// Each band covers the shape from its start to the axis's end and the next
// is painted over it: a renderer that antialiases shows no seam between two.
void SolidFillEngine::fillBands(const QPainterPath& shape) {
    // Valid only while m_banded is set, which guarantees a linear gradient; callers test it first.
    const auto& gradient = *static_cast<const QLinearGradient*>(m_brush.gradient());
    const QTransform& fromBrush = m_brush.transform();
    const BandFrame frame = bandFrame(gradient, fromBrush.inverted(), shape.boundingRect());
    const QList<SolidBand> bands = solidBands(gradient.stops());
    // The order matters, as later bands cover earlier ones. With bands starting at 0 and 0.5 and a
    // shape reaching from 0.2 to 2, the first pass covers -0.8 to 3, the whole shape, and the
    // second repaints from 0.5 on.
    for (qsizetype i = 0; i < bands.size(); ++i) {
        // Before the axis's start the first band pads the shape, after its end the last.
        const double from = i == 0 ? frame.first - 1 : bands[i].start;
        m_target.fillPath(shape.intersected(beyond(frame, from, fromBrush)), bands[i].colour);
    }
}

// Bands first, then the outline over them. The target's brush is empty while banded, so its
// drawPath() only strokes; for other brushes the same call does both fill and stroke.
void SolidFillEngine::drawPath(const QPainterPath& path) {
    if (m_banded) {
        fillBands(path);
    }
    if (!m_banded || hasOutline()) {
        m_target.drawPath(path);
    }
}

void SolidFillEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    // A polyline is open and has no fill, so it goes straight to the outline.
    if (m_banded && mode != PolylineMode) {
        QPainterPath shape;
        shape.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        shape.closeSubpath();
        // Convex polygons take the odd-even rule too; for them both rules fill the same area.
        shape.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        fillBands(shape);
    }
    if (m_banded && !hasOutline()) {
        return;
    }
    switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
        case WindingMode:
            m_target.drawPolygon(points, count,
                                 mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            break;
    }
}

void SolidFillEngine::drawRects(const QRectF* rects, int count) {
    // Runs no iteration unless the brush is banded. Each rectangle gets its own reach, but the
    // axis is the gradient's, so the colours stay aligned from one rectangle to the next.
    for (int i = 0; m_banded && i < count; ++i) {
        QPainterPath shape;
        shape.addRect(rects[i]);
        fillBands(shape);
    }
    if (!m_banded || hasOutline()) {
        m_target.drawRects(rects, count);
    }
}

void SolidFillEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap,
                                 const QRectF& source) {
    if (pixmap.hasAlpha()) {
        note(QStringLiteral("a translucent pixmap"));
    }
    m_target.drawPixmap(target, pixmap, source);
}

// Keeps each reason once, however often it occurs, joined by commas into the text that
// record_picture prints.
void SolidFillEngine::note(const QString& what) {
    if (!m_unsolid.contains(what)) {
        m_unsolid += (m_unsolid.isEmpty() ? QString() : QStringLiteral(", ")) + what;
    }
}

SolidFillDevice::SolidFillDevice(QPainter& target)
    : m_target(target), m_engine(std::make_unique<SolidFillEngine>(target)) {}

// Defined here, where SolidFillEngine is a complete type, as destroying the owned engine needs.
SolidFillDevice::~SolidFillDevice() = default;

// The same engine at each call, still owned by the device, so its notes survive the painter that
// drew on it.
QPaintEngine* SolidFillDevice::paintEngine() const {
    return m_engine.get();
}

QString SolidFillDevice::unsolidPainting() const {
    return m_engine->unsolidPainting();
}

// Answers with the measures of the target's own device, so that sizes and resolution-dependent
// layout come out as if drawn there directly. The target painter must be active, as its device is
// dereferenced.
int SolidFillDevice::metric(PaintDeviceMetric metric) const {
    const QPaintDevice& device = *m_target.device();
    switch (metric) {
        case PdmWidth:
            return device.width();
        case PdmHeight:
            return device.height();
        case PdmWidthMM:
            return device.widthMM();
        case PdmHeightMM:
            return device.heightMM();
        case PdmNumColors:
            return device.colorCount();
        case PdmDepth:
            return device.depth();
        case PdmDpiX:
            return device.logicalDpiX();
        case PdmDpiY:
            return device.logicalDpiY();
        case PdmPhysicalDpiX:
            return device.physicalDpiX();
        case PdmPhysicalDpiY:
            return device.physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(device.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            // The scaled form keeps the fraction that the plain ratio loses: 1.5 is rounded to 2
            // above, but here it is multiplied by Qt's scale before rounding.
            return qRound(device.devicePixelRatio() * devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace kalimbra
