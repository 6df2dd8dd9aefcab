#include "chart/chart_style.h"

namespace kalimbra {
namespace {

QFont arial(int pixelSize, bool bold) {
    // Resolved at once to the face standing in for it, if start-up mapped one.
    QFont font(QFont::substitute(QStringLiteral("Arial")));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

ChartStyle::ChartStyle() : titleFont(arial(16, true)), labelFont(arial(11, false)) {}

}  // namespace kalimbra
