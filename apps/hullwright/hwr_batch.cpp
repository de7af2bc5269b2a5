/*
 * Runs a read, update and write cycle on slot 0 for each aircraft file that walk finds under a
 * folder. batch_update supplies event loop passes as the step between read and write, and
 * handle_level marks the batch as running around the whole walk. The set of resolved folder paths
 * is passed down the recursion, which is what ends a loop made by links.
 */
#include "hwr_batch.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "files/file_ops_listing.h"
#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "shell/alerts.h"
#include "shell/event_proc.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

constexpr int frames_per_file = 20;

int walk(const std::string& folder, const std::function<void()>& after_each, std::set<std::filesystem::path>& seen)
{
  std::error_code ec;
  const auto real = std::filesystem::canonical(app_path + folder, ec);
  // The set holds resolved paths, so two names for one folder count as the same folder. A path
  // that cannot be resolved adds 0 files.
  if (ec || !seen.insert(real).second) return 0;
  std::vector<std::string> names;
  std::vector<int> kinds;
  opensave_getitems(folder, item_acf, names, kinds);
  int written = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (kinds[i] == item_folder) {
      written += walk(folder + names[i] + "/", after_each, seen);
      continue;
    }
    const std::string path = folder + names[i];
    // read_acf is given no path, so slot 0 must carry it before the call.
    veh[0].acf_path_rel = path;
    // A file that cannot be read is never written over.
    if (read_acf(1) == 0) continue;
    for (veh_gear_class& g : veh[0].gear) g.stat_def = 0.0f;
    if (after_each) after_each();
    // The file's own name, whatever the case of its extension.
    veh[0].acf_path_rel = path;
    // The copy is taken before write_acf replaces the file. A .bak from an earlier run is
    // overwritten.
    std::filesystem::copy_file(app_path + path, app_path + path + ".bak",
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (write_acf(0) != 0) ++written;
  }
  return written;
}

}  // namespace

int handle_level(const std::string& folder, const std::function<void()>& after_each)
{
  std::set<std::filesystem::path> seen;
  // Set once here and not in walk, which calls itself and would otherwise clear the flag on
  // leaving the first subfolder.
  hwr_stg.batch_running = 1;
  const int written = walk(folder, after_each, seen);
  hwr_stg.batch_running = 0;
  return written;
}

void batch_update()
{
  MACIBM_alert(0, "OK I shall now look inside your 'Aircraft' in the same directory as this program.",
               "I shall then open and then resave every single plane in that folder or any folders within that "
               "folder, saving it in the latest file format.",
               "This will update your 9.x aircraft to the new 10.x format!",
               "This new format is the format that all airplanes are automatically saved in whenever you save them.",
               t_warn);
  handle_level("Aircraft/", [] {
    for (int n = 0; n < frames_per_file; ++n) MACIBM_event_proc();
  });
}
