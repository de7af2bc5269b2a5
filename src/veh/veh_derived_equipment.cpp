// Equipment flags that follow from the wings, the propellers and the gear.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_derived_steps.h"

namespace {

constexpr int prop_type_main_rotor = 3;
constexpr int prop_type_tail_rotor = 5;
constexpr int gear_type_none = 0;
constexpr int gear_type_skids = 1;
constexpr double aileron_droop_min = 0.01;
constexpr double steering_min = 0.01;

}  // namespace

void derive_high_lift_flags(veh_class& v)
{
  v.acf_flap_EQ = 0;
  v.acf_slat_EQ = 0;
  v.acf_sbrk_EQ = 0;
  for (const veh_door_class& brake : v.sbrk)
    if (brake.type != 0) v.acf_sbrk_EQ = 1;

  const bool droop_1 = v.acf_ailn1_flaps > aileron_droop_min;
  const bool droop_2 = v.acf_ailn2_flaps > aileron_droop_min;
  for (int p = part_first_surface; p < part_end_wings; ++p) {
    const veh_part_class& part = v.part[static_cast<std::size_t>(p)];
    veh_wing_class& w = v.wing[static_cast<std::size_t>(p)];
    if (part.part_specs_eq == 0 || w.els <= 0) continue;
    const int els = std::min(w.els, wing_els);
    for (int i = 0; i < els; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (w.flap1[k] || w.flap2[k] || (w.ailn1[k] && droop_1) || (w.ailn2[k] && droop_2)) v.acf_flap_EQ = 1;
      if (w.slat1[k] || w.slat2[k]) v.acf_slat_EQ = 1;
      if (w.sbrk1[k] || w.sbrk2[k]) v.acf_sbrk_EQ = 1;
    }
    // The point a quarter of the root chord behind the part (half of it on
    // a delta) against the centre of gravity.
    const float point_z = part.part_z + w.Croot * (0.25f + 0.25f * w.delta_fac);
    w.rev_con = v.acf_cgZ > point_z ? 1 : 0;
  }
}

void derive_rotor_flags(veh_class& v)
{
  v.acf_tailrotor_EQ = 0;
  v.acf_collective_EQ = 0;
  v.acf_collective_en = 0;
  const int props = veh_bounded_count(v.acf_num_prop, v.prop.size());
  for (int e = 0; e < props; ++e) {
    const int type = v.prop[static_cast<std::size_t>(e)].prop_type;
    if (type == prop_type_tail_rotor) v.acf_tailrotor_EQ = 1;
    if (type == prop_type_main_rotor) {
      v.acf_collective_EQ = 1;
      v.acf_collective_en = e;  // the last main rotor wins
    }
  }
}

void derive_gear_flags(veh_class& v)
{
  v.acf_gear_EQ = 0;
  v.acf_gear_steer_EN = 0;
  float farthest = 0.0f;
  for (int g = 0; g < veh_gears; ++g) {
    const veh_gear_class& gear = v.gear[static_cast<std::size_t>(g)];
    if (gear.gear_type == gear_type_none) continue;
    v.acf_gear_EQ = 1;
    const bool steers = gear.steerdeg_lospeed > steering_min || gear.steerdeg_hispeed > steering_min;
    if (gear.gear_type == gear_type_skids || !steers) continue;
    // The steerable gear farthest fore or aft; the lower number on a tie.
    if (std::fabs(gear.gear_z) > farthest) {
      farthest = std::fabs(gear.gear_z);
      v.acf_gear_steer_EN = g;
    }
  }
}
