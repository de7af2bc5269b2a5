/*
 * Turns a file kind into a path and a key table, and runs that table over a scan opened for
 * reading or writing. The same table serves both directions, so a key is spelled once.
 */
#include "prefs/pref_class.h"

#include "prefs/pref_app_hooks.h"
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
    {pref_calibration, "Zarvex Calibration.prf"},
};

pref_table keys_of(int kind)
{
  if (kind == pref_screen_res) return pref_screen_res_keys();
  if (kind == pref_calibration) return pref_calibration_keys();
  // Other kinds would also land here, but IO_set returns on their empty path first.
  return APP_own_pref_file().keys();
}

}  // namespace

std::string pref_text_file_path(int kind)
{
  if (kind == pref_main) return prefs_path + APP_own_pref_file().name;
  for (const pref_file& f : text_files)
    if (f.kind == kind) return prefs_path + f.name;
  return std::string();
}

void pref_class::IO_set(int kind, int mode)
{
  // The main file escapes the gate when its write_gate is false; the other kinds do not. Reading
  // is not held back.
  const bool gated = kind != pref_main || APP_own_pref_file().write_gate;
  if (mode == scan_write && gated && stg.save_preferences == 0) return;
  const std::string path = pref_text_file_path(kind);
  if (path.empty()) return;
  scan_class scan(path, mode);
  pref_run(scan, keys_of(kind));
}
