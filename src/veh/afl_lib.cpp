#include "veh/afl_lib.h"

#include <cstddef>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "files/file_ops.h"
#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_check_report.h"
#include "veh/veh_companion_path.h"
#include "veh/veh_wing_in_use.h"

namespace {

using afl_list = std::vector<std::unique_ptr<aifl_one_class>>;

// The install's own airfoils, shared by every aircraft.
const std::string shared_folder = "Airfoils/";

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

// Where an airfoil name of the aircraft at acf_path is read from, or "-"
// after an alert of missing_kind.
std::string resolve(const std::string& acf_path, const std::string& afl_name, int missing_kind)
{
  const std::string own_folder = veh_file_folder(acf_path) + "airfoils/";
  // An empty or refused name finds nothing; the refusal is logged once here.
  const bool name_ok = !veh_companion_path(own_folder, afl_name).empty();
  const std::string first = own_folder + afl_name;
  const std::string second = shared_folder + afl_name;
  if (name_ok && usable(first)) return first;
  if (name_ok && usable(second)) return second;
  MACIBM_alert(0, "An airfoil file could not be found! The airfoil paths I checked are listed below!", first, second,
               "Get that foil in place if you want to fly!", missing_kind);
  return afl_path_none;
}

// The alert kind for the file at path, found for afl_name of the aircraft
// at acf_path, that cannot be flown: the install's own airfoils are judged
// like the default aircraft, since any aircraft may name them.
int broken_file_kind(const std::string& acf_path, const std::string& afl_name, const std::string& path)
{
  if (path == shared_folder + afl_name) return APP_veh_check_report().alert_kind;
  return veh_design_alert_kind(acf_path);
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
        // An aircraft already flying cannot give way to the default one,
        // and its wings point at the records: a file gone since ends the run.
        used.insert(resolve(design.acf_path_rel, *name, t_exit));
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
  return resolve(acf_path, afl_name, veh_design_alert_kind(acf_path));
}

aifl_one_class* afl_lib_load(const std::string& acf_path, const std::string& afl_name)
{
  if (acf_path == afl_lib_clean) {
    clean_pass();
    return nullptr;
  }
  const std::string path = path_we_will_use(acf_path, afl_name);
  if (path == afl_path_none) return nullptr;
  afl_list& list = afls();
  for (const std::unique_ptr<aifl_one_class>& record : list)
    if (path == record->path) return record.get();

  // Joins the library only when read whole, so that the next aircraft to
  // name a refused file has it read and reported again.
  auto record = std::make_unique<aifl_one_class>();
  const int kind = broken_file_kind(acf_path, afl_name, path);
  const aifl_read read = record->load_foil_with_path(path, kind);
  if (read == aifl_read::refused)
    MACIBM_alert(0, "An airfoil file is too old or corrupted! The airfoil path I checked is listed below!", path,
                 "Get that foil updated if you want to fly!", "", kind);
  if (read != aifl_read::done) return nullptr;
  list.push_back(std::move(record));
  return list.back().get();
}
