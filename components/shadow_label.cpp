#include "components/shadow_label.h"
