#include "chart/bar_series.h"
