#include "components/picture_button.h"
