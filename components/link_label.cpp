#include "components/link_label.h"
