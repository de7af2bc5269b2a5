#include "plugins/zvdatarefs_computed_parts.h"

int dr_weapon_handle(int slot) { return slot + 1; }
