#include "chart/value_axis.h"
