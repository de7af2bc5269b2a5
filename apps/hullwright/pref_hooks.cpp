#include "hwr_pref_keys.h"
#include "input/keys.h"
#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

// "Hullwright.prf" is written at every orderly end.
const app_own_pref_file& APP_own_pref_file()
{
  static const app_own_pref_file file{"Hullwright.prf", HWR_pref_keys, false};
  return file;
}

int APP_window_res_tag() { return res_tag_hwr; }

// The editor's window in its own group of the shared screen-resolution file
// (every other value written back as read), its own file and its own key
// bindings: the simulator's files are never touched.
void APP_save_preferences()
{
  pref.IO_set(pref_screen_res, 1);
  pref.IO_set(pref_main, 1);
  keys.keys_io(1);
}
