#include "chart/chart_style.h"
