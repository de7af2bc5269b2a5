#include "cmnd/builtin_actions.h"

void CMND_register_release_actions() {}
