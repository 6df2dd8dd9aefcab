#include "components/date_mask_edit.h"
