#include "components/flat_line_edit.h"
