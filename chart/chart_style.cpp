#include "chart/chart_style.h"

#include "components/design_font.h"

namespace kalimbra {

ChartStyle::ChartStyle()
    : titleFont(designFont("Arial", 16, true)), labelFont(designFont("Arial", 11, false)) {}

}  // namespace kalimbra
