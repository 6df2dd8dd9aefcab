#include "components/window_shape.h"
