/*
 * Walks the airfoil folders and writes back the files that load, all through the one airfoil
 * record the editor also shows.
 */
#include "afl_batch.h"

#include <vector>

#include "afl_settings.h"
#include "files/file_ops_listing.h"
#include "prefs/stls.h"
#include "shell/alerts.h"
#include "shell/event_proc.h"

namespace {
constexpr int frames_per_file = 5;  // keeps the window drawn with the file just handled
}  // namespace

void batch_update()
{
  MACIBM_alert(0,
               "OK I shall now re-save every PREVIOUS-VERSION (pre-version 7) airfoil in the AIRFOILS AND AIRCRAFT "
               "folders.",
               "This will get them all up to the latest format.",
               "This new format has data all the way to plus and minus 180 degrees angle of attack.",
               "This improves realism on helos and gyros... especially the fast ones, where parts of the rotor are "
               "moving BACKWARDS!",
               t_warn);
  handle_level("Airfoils/");
  handle_level("Aircraft/");
}

void handle_level(const std::string& folder)
{
  AFL_resave_level(folder, [] {
    for (int n = 0; n < frames_per_file; ++n) MACIBM_event_proc();
  });
}

void AFL_resave_level(const std::string& folder, const std::function<void()>& after_each)
{
  std::vector<std::string> names;
  std::vector<int> kinds;
  opensave_getitems(folder, item_afl, names, kinds);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (kinds[i] == item_folder) {
      // The walk joins names without adding a slash, so the folder gets its own here: "Aircraft/"
      // and "wings" give "Aircraft/wings/".
      AFL_resave_level(folder + names[i] + "/", after_each);
      continue;
    }
    const std::string path = folder + names[i];
    // Loading and saving share aifl_one, so a refused file must not be saved, or it would be
    // overwritten with whatever the record holds.
    if (load_foil(path)) save_foil_with_path(path);
    // Set for a refused file too, before after_each() draws the window with this path.
    stls.afl_path = path;
    after_each();
  }
}
