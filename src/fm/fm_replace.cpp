/*
 * Finds aircraft that are lost, either too far from the user's or stopped low down in a state that
 * ends the flight, and puts them back with fuel on board. The checks only raise reset_request, and
 * one already raised on entry is acted on as well. The last step then restarts the user's aircraft
 * by an airport and others in the air.
 */
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "placement/reset_flt.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr float max_offset_m = 111120.0f;  // 60 nautical miles
constexpr float settle_time_sec = 5.0f;
constexpr float rest_speed_dry = 1.0f;
constexpr float rest_speed_wet = 10.0f;
constexpr float upside_down_deg = 135.0f;
constexpr float empty_fuel_kg = 0.01f;
constexpr float gear_up_ratio = 0.5f;
constexpr int failure_count = 498;
constexpr int start_kind_in_air = 7;
constexpr int start_kind_nearest_airport = 8;
constexpr float refuel_ratio = 0.5f;

// Kinds that stay where they are: hand-flown, AI without a team, network,
// and the aircraft the user's aircraft carries.
bool never_replaced(int update_type) { return update_type == 1 || update_type == 3 || update_type == 4 || update_type == 25; }

// Tests one axis at a time, so the limit is a square and not a circle: 100 km off on both x and z
// is still inside, though about 141 km away.
bool outside(float own, float user)
{
  return own < user - max_offset_m || own > user + max_offset_m;
}

float fuel_on_board(const flt_class& f)
{
  float total = 0.0f;
  for (float m : f.m_fuel) total += m;
  return total;
}

}  // namespace

void flt_class::replace_lost_acf()
{
  if (never_replaced(update_type) || !veh_link || flt.empty()) return;
  const veh_class& v = *veh_link;
  // When this aircraft is itself flt[0], the distance test compares it with itself and cannot
  // fire.
  const flt_class& user = flt[0];
  const int p = slot;

  if (outside(static_cast<float>(local_x), static_cast<float>(user.local_x)) ||
      outside(static_cast<float>(local_z), static_cast<float>(user.local_z)))
    reset_request = 1;

  if (xtim.total_flight_time > settle_time_sec && y_agl < v.acf_size_tot) {
    const float limit = yter.wheels_are_wet(yter_checker_acf + p) ? rest_speed_wet : rest_speed_dry;
    if (groundspeed < limit) {
      if (destroyed_by_weapon) reset_request = 1;
      if (std::fabs(phi) > upside_down_deg) reset_request = 1;
      // Without the engine and tank tests, a design that carries no fuel would count as run dry
      // whenever it stood still.
      if (v.acf_num_engn > 0 && v.acf_m_fuel_max_tot > 0.0f && fuel_on_board(*this) < empty_fuel_kg) reset_request = 1;
      for (int n = 0; n < failure_count && !reset_request; ++n)
        if (fail.broken(n)) reset_request = 1;
      // One fitted gear less than half extended is enough.
      if (v.acf_gear_retract)
        for (int g = 0; g < flt_gears && g < static_cast<int>(v.gear.size()); ++g)
          if (v.gear[static_cast<std::size_t>(g)].gear_type != 0 &&
              v.gear[static_cast<std::size_t>(g)].dep_rat < gear_up_ratio)
            reset_request = 1;
    }
  }

  if (reset_request && is_user_acf) {
    fuel.fuel_plane(refuel_ratio);
    reset_flt.init_flt_p_any(p, start_kind_nearest_airport);
  }
  if (reset_request && !is_user_acf) {
    fuel.fuel_plane(refuel_ratio);
    reset_flt.init_flt_p_any(p, start_kind_in_air);
  }
}
