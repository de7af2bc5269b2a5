#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

// The airfoil editor shares the simulator's window group.
int APP_window_res_tag() { return res_tag_all; }

// Only the shared screen-resolution file: the simulator's main, calibration
// and binary files and its key bindings are never touched. The editor's own
// "Wingsmith.prf" comes with its settings.
void APP_save_preferences() { pref.IO_set(pref_screen_res, 1); }
