#include "printsheet/printed_chart.h"

namespace kalimbra {

ChartStyle printedChartStyle(const RegionalSettings& settings) {
    ChartStyle style;
    style.background = QColor(255, 255, 255);
    style.markBackground = QColor(255, 255, 128);
    style.clipPoints = true;
    style.decimalSeparator = QString(settings.decimalSeparator);
    style.thousandsSeparator = settings.thousandsSeparator;
    return style;
}

}  // namespace kalimbra
