#include "input/keys.h"
#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

int APP_window_res_tag() { return res_tag_all; }

void APP_save_preferences()
{
  pref.IO_set(pref_screen_res, 1);
  pref.IO_set(pref_main, 1);
  pref.IO_set(pref_calibration, 1);
  pref.IO_sta(pref_binary, 1, "");
  keys.keys_io(1);
}
