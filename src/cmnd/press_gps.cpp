#include "cmnd/builtin_actions.h"

void CMND_register_press_gps() {}
