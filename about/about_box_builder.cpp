// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

#include "about/about_box_builder.h"

#include "about/about_box_design.h"
#include "components/design/design_builder.h"

namespace kalimbra {

namespace {

// The fading line, the one control of the box that only the box has.
TextFader* createFadingLine(const DesignRow& row, QWidget* box, const TextFader::Clock& clock,
                            std::int64_t cycleStart) {
    auto* fader = new TextFader(clock, cycleStart, box);
    QStringList lines;
    for (const char* line : aboutQualifications()) {
        lines << QString::fromUtf8(line);
    }
    fader->setLines(lines);
    fader->setTiming(kAboutFaderTiming);
    fader->setColour(QColor::fromRgba(row.colour));
    return fader;
}

}  // namespace

void buildAboutBoxDesign(QWidget* box, const TextFader::Clock& clock, std::int64_t cycleStart) {
    buildDesign(box, aboutBoxDesign(), [&clock, cycleStart](const DesignRow& row, QWidget* window) {
        return createFadingLine(row, window, clock, cycleStart);
    });
}

}  // namespace kalimbra
