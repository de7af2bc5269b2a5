#include <algorithm>
#include <string>

#include "veh/afl_lib.h"
#include "veh/veh.h"

namespace {
// The aircraft whose airfoils were loaded last, and which of its wing
// records are done; a wing that goes out of use keeps its airfoils.
std::string veh_path;
bool foil_loaded[veh_wings] = {};
}  // namespace

void veh_class::load_zav_foils(int force)
{
  if (force || acf_path_rel != veh_path) {
    veh_path = acf_path_rel;
    for (bool& f : foil_loaded) f = false;
  }
  const int n = std::min(static_cast<int>(std::min(wing.size(), part.size())), veh_wings);
  for (int i = 0; i < n; ++i) {
    const bool in_use = i < veh_props ? i < acf_num_prop : part[i].part_specs_eq != 0;
    if (!in_use || foil_loaded[i]) continue;
    // A file that fails is reported once; it is tried again only on a
    // forced call or another aircraft.
    foil_loaded[i] = true;
    veh_wing_class& w = wing[i];
    w.afl_R0 = afl_lib_load(acf_path_rel, w.afl_file_R0);
    w.afl_R1 = afl_lib_load(acf_path_rel, w.afl_file_R1);
    w.afl_T0 = afl_lib_load(acf_path_rel, w.afl_file_T0);
    w.afl_T1 = afl_lib_load(acf_path_rel, w.afl_file_T1);
  }
}
