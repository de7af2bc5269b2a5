#include "veh/afl_lib.h"
#include "veh/veh.h"
#include "veh/veh_wing_in_use.h"

// Every wing in use takes its four airfoils from the shared library; the
// handles of wings not in use stay as cleared.
void veh_class::load_airfoils()
{
  for (std::size_t w = 0; w < wing.size() && w < static_cast<std::size_t>(veh_wings); ++w) {
    if (!veh_wing_in_use(*this, static_cast<int>(w))) continue;
    veh_wing_class& g = wing[w];
    g.afl_R0 = afl_lib_load(acf_path_rel, g.afl_file_R0);
    g.afl_R1 = afl_lib_load(acf_path_rel, g.afl_file_R1);
    g.afl_T0 = afl_lib_load(acf_path_rel, g.afl_file_T0);
    g.afl_T1 = afl_lib_load(acf_path_rel, g.afl_file_T1);
  }
}
