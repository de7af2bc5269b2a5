#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

int APP_window_res_tag() { return res_tag_hwr; }

// Only the shared screen-resolution file, with the editor's window in its
// own group and every other value written back as read: the simulator's
// main, calibration and binary files and its key bindings are never
// touched. The editor's own "Hullwright.prf" comes with its settings.
void APP_save_preferences() { pref.IO_set(pref_screen_res, 1); }
