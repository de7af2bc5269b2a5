#include "afl_settings.h"
#include "prefs/pref_app_hooks.h"
#include "prefs/pref_class.h"
#include "prefs/res_tags.h"
#include "prefs/stls.h"

namespace {

pref_table afl_pref_keys()
{
  return {
      {"_message_1", &stls.message_1}, {"_message_2", &stls.message_2}, {"_message_3", &stls.message_3},
      {"_message_4", &stls.message_4}, {"_full_range", &afl_stg.full_range}, {"_lod_ar", &afl_stg.lod_ar},
      {"_lod_e", &afl_stg.lod_e},      {"_afl_path_rel", &stls.afl_path},
  };
}

}  // namespace

// "Wingsmith.prf" is read by main after start-up and written at every
// orderly end.
const app_own_pref_file& APP_own_pref_file()
{
  static const app_own_pref_file file{"Wingsmith.prf", afl_pref_keys, false};
  return file;
}

int APP_window_res_tag() { return res_tag_all; }

// The editor's window in the shared screen-resolution file (every other
// value written back as read), then its own file.
void APP_save_preferences()
{
  pref.IO_set(pref_screen_res, 1);
  pref.IO_set(pref_main, 1);
}
