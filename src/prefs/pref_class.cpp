#include "prefs/pref_class.h"

#include "prefs/pref_table.h"
#include "prefs/scan_class.h"
#include "shell/shell_globals.h"

pref_class pref;

namespace {

struct pref_file {
  int kind;
  const char* name;
};

constexpr pref_file text_files[] = {
    {pref_screen_res, "Zarvex Screen Res.prf"},
    {pref_main, "Zarvex.prf"},
    {pref_calibration, "Zarvex Calibration.prf"},
};

pref_table keys_of(int kind)
{
  if (kind == pref_screen_res) return pref_screen_res_keys();
  if (kind == pref_calibration) return pref_calibration_keys();
  pref_table t = pref_main_keys();
  pref_table numbered = pref_numbered_keys();
  t.insert(t.end(), std::make_move_iterator(numbered.begin()), std::make_move_iterator(numbered.end()));
  return t;
}

}  // namespace

std::string pref_text_file_path(int kind)
{
  for (const pref_file& f : text_files)
    if (f.kind == kind) return prefs_path + f.name;
  return std::string();
}

void pref_class::IO_set(int kind, int mode)
{
  if (mode == scan_write && stg.save_preferences == 0) return;
  const std::string path = pref_text_file_path(kind);
  if (path.empty()) return;
  scan_class scan(path, mode);
  pref_run(scan, keys_of(kind));
}
