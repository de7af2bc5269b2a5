#include "weapons/wpn_app_hooks.h"

// Nothing is fired in the editor: a weapon is its shape alone.
bool APP_weapons_show_effects() { return false; }
