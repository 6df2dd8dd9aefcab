#include "components/spin_field.h"
