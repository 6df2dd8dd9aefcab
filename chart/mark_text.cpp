#include "chart/mark_text.h"
