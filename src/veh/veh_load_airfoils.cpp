#include <cstddef>
#include <string>

#include "veh/afl_lib.h"
#include "veh/veh.h"
#include "veh/veh_wing_in_use.h"

namespace {

// A wing's four airfoils: the name from the file and the library's record.
struct foil_slot {
  std::string veh_wing_class::*name;
  const aifl_one_class* veh_wing_class::*record;
};

constexpr foil_slot foil_slots[] = {
    {&veh_wing_class::afl_file_R0, &veh_wing_class::afl_R0},
    {&veh_wing_class::afl_file_R1, &veh_wing_class::afl_R1},
    {&veh_wing_class::afl_file_T0, &veh_wing_class::afl_T0},
    {&veh_wing_class::afl_file_T1, &veh_wing_class::afl_T1},
};

}  // namespace

// Every wing in use takes its four airfoils from the shared library; the
// handles of wings not in use stay as cleared. The first airfoil that cannot
// be flown has been reported by the library: the design is refused, and it
// keeps no handle, so that nothing flies on part of its airfoils.
void veh_class::load_airfoils()
{
  for (std::size_t w = 0; w < wing.size() && w < static_cast<std::size_t>(veh_wings); ++w) {
    if (!veh_wing_in_use(*this, static_cast<int>(w))) continue;
    veh_wing_class& g = wing[w];
    for (const foil_slot& f : foil_slots) {
      g.*f.record = afl_lib_load(acf_path_rel, g.*f.name);
      if (g.*f.record != nullptr) continue;
      design_refused = 1;
      for (veh_wing_class& any : wing)
        for (const foil_slot& h : foil_slots) any.*h.record = nullptr;
      return;
    }
  }
}
