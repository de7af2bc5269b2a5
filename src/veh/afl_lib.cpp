#include "veh/afl_lib.h"

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "files/file_ops.h"
#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"
#include "veh/veh_wing_in_use.h"

namespace {

using afl_list = std::vector<std::unique_ptr<aifl_one_class>>;

// In order of first request; the list owns the records, wings only point.
afl_list& afls()
{
  static afl_list list;
  return list;
}

// Whether the candidate names a file the library can read and key: a path
// too long for a record's `path` is passed over rather than ending the run.
bool usable(const std::string& candidate)
{
  if (!file_exists(candidate)) return false;
  if (candidate.size() < aifl_path_size) return true;
  xer_write("Airfoil path \"" + candidate + "\" is too long to keep; the file is not loaded.\n");
  return false;
}

// Every path that some wing in use of some aircraft in use names.
std::set<std::string> paths_in_use()
{
  std::set<std::string> used;
  const int handled = ZVPGetNumberPlanesToHandle(stg.num_acf, 0);
  for (std::size_t s = 0; s < veh.size(); ++s) {
    const int slot = static_cast<int>(s);
    if (slot > 0 && (slot >= handled || !flt_occupied(slot))) continue;
    const veh_class& design = veh[s];
    for (std::size_t w = 0; w < design.wing.size() && w < static_cast<std::size_t>(veh_wings); ++w) {
      if (!veh_wing_in_use(design, static_cast<int>(w))) continue;
      const veh_wing_class& wing = design.wing[w];
      for (const std::string* name : {&wing.afl_file_R0, &wing.afl_file_R1, &wing.afl_file_T0, &wing.afl_file_T1})
        used.insert(path_we_will_use(design.acf_path_rel, *name));
    }
  }
  return used;
}

void clean_pass()
{
  afl_list& list = afls();
  if (list.empty()) return;
  const std::set<std::string> used = paths_in_use();
  std::erase_if(list, [&](const std::unique_ptr<aifl_one_class>& record) { return !used.contains(record->path); });
}

}  // namespace

std::string path_we_will_use(const std::string& acf_path, const std::string& afl_name)
{
  const std::string own_folder = veh_file_folder(acf_path) + "airfoils/";
  const std::string shared_folder = "Airfoils/";
  // An empty or refused name finds nothing; the refusal is logged once here.
  const bool name_ok = !veh_companion_path(own_folder, afl_name).empty();
  const std::string first = own_folder + afl_name;
  const std::string second = shared_folder + afl_name;
  if (name_ok && usable(first)) return first;
  if (name_ok && usable(second)) return second;
  MACIBM_alert(0, "An airfoil file could not be found! The airfoil paths I checked are listed below!", first, second,
               "Get that foil in place if you want to fly!", t_exit);
  return afl_path_none;
}

aifl_one_class* afl_lib_load(const std::string& acf_path, const std::string& afl_name)
{
  if (acf_path == afl_lib_clean) {
    clean_pass();
    return nullptr;
  }
  const std::string path = path_we_will_use(acf_path, afl_name);
  afl_list& list = afls();
  for (const std::unique_ptr<aifl_one_class>& record : list)
    if (path == record->path) return record.get();

  list.push_back(std::make_unique<aifl_one_class>());
  aifl_one_class* record = list.back().get();
  if (!record->load_foil_with_path(path))
    MACIBM_alert(0, "An airfoil file is too old or corrupted! The airfoil path I checked is listed below!", path,
                 "Get that foil updated if you want to fly!", "", t_exit);
  return record;
}
