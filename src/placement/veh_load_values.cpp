#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veh/veh.h"

namespace {

constexpr float kts_to_ms = 0.5144445f;
constexpr float vso_margin = 1.33f;
constexpr float least_ref_kts = 25.0f, most_ref_kts = 250.0f;
constexpr float sea_level_rho = 1.225f;
constexpr float least_def_time = 0.0001f;

}  // namespace

void veh_class::derive_load_values()
{
  const float vso_ref = vso_margin * acf_Vso_kts;
  float a = vso_ref * kts_to_ms;
  if (vso_ref < least_ref_kts) a = 12.861112f;
  if (vso_ref > most_ref_kts) a = 128.61111f;
  acf_V_ref_ms = std::max(a, acf_Vmca_kts * kts_to_ms);

  acf_EPR_max = (acf_thrust_max_limit + acf_burner_inc) / sea_level_rho + 1.0f;

  // The file gives the tilt rate in degrees per second; the flight model
  // moves a ratio of the tilt range. Without a range there is no tilt to move.
  const float range = acf_vect_max_disc - acf_vect_min_disc;
  if (range != 0.0f && std::isfinite(range)) acf_vect_rate /= range;

  acf_idle_rat[0] *= 0.75f;

  for (float* t : {&acf_elev_def_time, &acf_ailn_def_time, &acf_rudd_def_time})
    if (!(*t > least_def_time)) *t = least_def_time;

  // The tyres' contact area the flight model takes from the gear itself.
  int braking = 0;
  for (std::size_t g = 0; g < std::min<std::size_t>(gear.size(), veh_gears); ++g)
    if (gear[g].gear_type != 0 && gear[g].gear_brakes != 0) ++braking;
  acf_num_braking_wheels = static_cast<float>(std::max(braking, 1));
}
