#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"

namespace {
pref_table no_keys() { return {}; }
}  // namespace

// The airfoil editor's own settings come with its screens; until then its
// file holds no keys and is not written.
const app_own_pref_file& APP_own_pref_file()
{
  static const app_own_pref_file file{"Wingsmith.prf", no_keys, false};
  return file;
}

int APP_window_res_tag() { return res_tag_all; }

// Only the shared screen-resolution file, with the editor's window in its
// group and every other value written back as read.
void APP_save_preferences() { pref.IO_set(pref_screen_res, 1); }
