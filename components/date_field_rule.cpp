#include "components/date_field_rule.h"
