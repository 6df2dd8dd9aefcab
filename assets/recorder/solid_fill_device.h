// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A paint device that passes what is painted on it to another painter in the
// forms Qt's Windows print engine keeps as vectors: that engine sends the
// area of any brush or pen that is not solid and opaque, and everything
// painted over it, as a picture at the printer's resolution. A fill with a
// linear gradient passes as solid bands within a level of it
// (components/pictures/solid_bands.h), a pen that paints nothing (Qt Svg's for an
// outline of none) as no pen; everything else unchanged. What it cannot pass
// so is still passed, and noted.
#pragma once

#include <QPaintDevice>
#include <QString>
#include <memory>

class QPainter;

namespace kalimbra {

class SolidFillEngine;

class SolidFillDevice : public QPaintDevice {
public:
    // `target` is active and has neither transform nor clip of its own; the
    // device measures as its device.
    explicit SolidFillDevice(QPainter& target);
    ~SolidFillDevice() override;

    QPaintEngine* paintEngine() const override;

    // What was painted that a print engine would still send as a picture,
    // empty when nothing was.
    QString unsolidPainting() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPainter& m_target;
    std::unique_ptr<SolidFillEngine> m_engine;
};

}  // namespace kalimbra
