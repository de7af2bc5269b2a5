/*
 * Turns a design as it was read into a consistent one by running the derivation steps over a
 * single veh_class object. The part lists are filled up first, then each step reads and overwrites
 * fields in place, so moving a step can change the result. The geometry is built last, from the
 * finished values.
 */
#include <cstddef>
#include <vector>

#include "veh/veh.h"
#include "veh/veh_derived_steps.h"
#include "veh/veh_file_parts.h"
#include "veh/veh_wing_copies.h"

namespace {

// A damaged file can shorten a part list; the steps index the lists by
// fixed part numbers, so a short list is filled up to its cleared size.
template <class T>
void at_least(std::vector<T>& list, int size)
{
  // Never shortens a list. Growing may move the entries, so no reference into a list may be held
  // across this call.
  if (list.size() < static_cast<std::size_t>(size)) list.resize(static_cast<std::size_t>(size));
}

}  // namespace

void veh_class::acft_HWR_frame_HWR_SIM_load()
{
  const bool simulator = APP_veh_file_parts().simulator;
  at_least(engn, veh_engines);
  at_least(prop, veh_props);
  at_least(wing, veh_wings);
  at_least(part, veh_parts);
  at_least(gear, veh_gears);
  at_least(sbrk, veh_sbrks);

  derive_helo_flag(*this);
  derive_autoland_distance(*this);
  derive_prop_count(*this);
  derive_parts_present(*this);
  derive_body_drag(*this, simulator);
  derive_wing_sizes(*this);
  copy_wing_masters(*this);
  derive_surface_spans(*this);
  place_pylons(*this);
  place_nacelles(*this);
  place_gear_fairings(*this, !simulator);
  derive_high_lift_flags(*this);
  derive_rotor_flags(*this);
  derive_gear_flags(*this);
  derive_panel_equipment(*this, simulator);
  bound_timing_values(*this);
  zero_jet_nacelle_drag(*this);
  bound_limit_values(*this);
  derive_hydraulic_consumers(*this);
  // A nonzero custom flag keeps the design's own values.
  if (acf_custom_autopilot == 0) set_cus_auto();
  if (acf_custom_govnr == 0) set_cus_govnr();
  derive_hydraulic_pressure(*this);
  set_sfc_defaults(*this);
  derive_rocket_fuel_pressure(*this);
  bound_generator_voltage(*this);
  raise_custom_dial_ranges(*this);
  default_light_colours(*this);
  raise_ground_deflections(*this);
  default_generator_current(*this);
  default_turn_reversal(*this);
  build_veh_geo(0, 0, 0);
}
