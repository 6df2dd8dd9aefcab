#include "chart/chart_painter.h"
