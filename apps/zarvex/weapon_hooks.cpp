/*
 * Answers yes whenever asked whether weapons show their effects.
 */
#include "weapons/wpn_app_hooks.h"

bool APP_weapons_show_effects() { return true; }
