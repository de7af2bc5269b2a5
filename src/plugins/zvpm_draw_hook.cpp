#include "plugins/zvpm_draw_hook.h"

// No plug-in registers drawing callbacks yet, so none can suppress a group.
int ZVPDoDrawingHook(int) { return 1; }
