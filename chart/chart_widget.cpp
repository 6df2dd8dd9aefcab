#include "chart/chart_widget.h"
