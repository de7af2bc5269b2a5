#include "failures/fail.h"

fail_class fail;
