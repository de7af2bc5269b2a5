#include "files/scenery_packages.h"

#include <iomanip>
#include <mutex>

#include "files/file_ops_listing.h"
#include "files/library.h"
#include "files/library_file.h"
#include "files/scenery_errors.h"
#include "plugins/zvpm_bridge.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

std::vector<std::string> scenery_packages;
std::vector<int32_t> package_is_custom;
std::vector<int32_t> package_problems;

namespace {

// The plug-in event that announces one scenery package.
constexpr int zvp_event_scenery_package = 12;

void add_package(const std::string& path, int32_t custom)
{
  scenery_packages.push_back(path);
  package_is_custom.push_back(custom);
  package_problems.push_back(0);
}

// The file scanner ends the program on a backslash or colon in a relative
// path, so a folder named with one is no package: it never reaches the
// readers that walk the package list (library, airports, tiles, ...).
bool usable_package_name(const std::string& folder, const std::string& name)
{
  if (name.find_first_of("\\:") == std::string::npos) return true;
  DSF_NonFatalError(folder + name + "/",
                    "The scenery package's folder name holds a '\\' or ':'.  The package will be skipped.");
  return false;
}

std::vector<std::string> list_folders(const std::string& folder)
{
  std::vector<std::string> names;
  std::vector<int> kinds;
  opensave_getitems(folder, item_folder, names, kinds);
  std::erase_if(names, [&](const std::string& name) { return !usable_package_name(folder, name); });
  return names;
}

void log_package_list()
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "I found the following scenery packages (prioritized in this order):\n";
  for (size_t i = 0; i < scenery_packages.size(); ++i)
    xer << std::setw(3) << i << " " << scenery_packages[i] << "\n";
  xer << "\n";
  xer.flush();
}

}  // namespace

void DSF_ScanSceneryFolder()
{
  DSF_ClearLibrary();
  scenery_packages.clear();
  package_is_custom.clear();
  package_problems.clear();

  // The two global folders inside the custom folder rank below every
  // global scenery package, whatever their names sort as.
  bool has_overlays = false;
  bool has_terrain = false;
  for (const std::string& name : list_folders(cus_path)) {
    if (name == def_ovr_str)
      has_overlays = true;
    else if (name == def_ter_str)
      has_terrain = true;
    else
      add_package(cus_path + name + "/", 1);
  }
  for (const std::string& name : list_folders(glb_path)) add_package(glb_path + name + "/", 0);
  if (has_overlays) add_package(cus_path + def_ovr_str + "/", 1);
  if (has_terrain) add_package(cus_path + def_ter_str + "/", 1);
  for (const std::string& name : list_folders(def_path)) add_package(def_path + name + "/", 0);

  log_package_list();
  if (scenery_packages.empty()) return;

  for (size_t i = 0; i < scenery_packages.size(); ++i) DSF_ReadLibraryFile(static_cast<int>(i));

  for (const std::string& package : scenery_packages)
    ZVPEventHook(zvp_event_scenery_package, xtim.zulu_time_sec, 0.0f, reinterpret_cast<long>(package.c_str()), 0);
}
