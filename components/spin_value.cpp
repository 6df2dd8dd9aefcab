#include "components/spin_value.h"
