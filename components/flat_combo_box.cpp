#include "components/flat_combo_box.h"
