// The main window's native identifier for plug-ins. Kept apart from the
// other computed values so the X11 headers stay out of them.
#include "plugins/zvdatarefs_computed.h"

#include "shell/cons.h"

int dr_system_window() { return static_cast<int>(cons.window[0]); }
