/*
 * Sets up the simulator's preferences file and window resource tag, and writes the preferences,
 * binary data and key bindings when asked to save.
 */
#include "input/keys.h"
#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

namespace {

pref_table main_keys()
{
  pref_table t = pref_main_keys();
  pref_table numbered = pref_numbered_keys();
  // The entries are moved, not copied, since numbered is discarded on return.
  t.insert(t.end(), std::make_move_iterator(numbered.begin()), std::make_move_iterator(numbered.end()));
  return t;
}

}  // namespace

const app_own_pref_file& APP_own_pref_file()
{
  static const app_own_pref_file file{"Zarvex.prf", main_keys, true};
  return file;
}

int APP_window_res_tag() { return res_tag_all; }

void APP_save_preferences()
{
  pref.IO_set(pref_screen_res, 1);
  pref.IO_set(pref_main, 1);
  pref.IO_set(pref_calibration, 1);
  pref.IO_sta(pref_binary, 1, "");
  keys.keys_io(1);
}
