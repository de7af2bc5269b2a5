#include "cmnd/builtin_actions.h"

void CMND_register_hold_engines() {}
