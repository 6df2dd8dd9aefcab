#include "components/svg_picture.h"
