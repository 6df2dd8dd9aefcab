#include "chart/series_link.h"
