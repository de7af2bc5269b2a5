/*
 * Decides whether an engine gets fuel and charges what it burns to one tank. A carried drop tank
 * with fuel is used first; otherwise the engine's selector side limits the search and the best
 * tank_score wins. The burn is taken in sips timed by sip_time, which all engines share, so the
 * result depends on get_tank being called for each engine in every frame.
 */
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/fuel.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

inline constexpr int attachment_slots = 24;
inline constexpr double sip_period_sec = 1.0;

// The carried drop tank with the most fuel, or -1: a released free flyer
// is gone, and an empty tank has nothing to give.
int fullest_drop_tank(const veh_class& v)
{
  // Starting from zero with a strict comparison leaves empty drop tanks out.
  int best = -1;
  float most = 0.0f;
  const int n = std::min(attachment_slots, static_cast<int>(v.wpn.size()));
  for (int w = 0; w < n; ++w) {
    const wpn_class& k = v.wpn[static_cast<std::size_t>(w)];
    if (k.type != wpn_type_drop_tank || !k.carried()) continue;
    if (k.fuel_warhead_mass_now > most) {
      most = k.fuel_warhead_mass_now;
      best = w;
    }
  }
  return best;
}

}  // namespace

int fuel_class::get_tank(int engine)
{
  if (owner == nullptr || design == nullptr) return 1;
  if (engine < 0 || engine >= flt_engines) return 0;
  flt_class& f = *owner;
  veh_class& v = *design;

  const int drop = fullest_drop_tank(v);
  int tank = -1;
  if (drop < 0) {
    // A single engine, or one on the centreline, follows the left selector.
    int side = fuel_tank_selector_left;
    if (v.acf_num_engn != 1) {
      const float x = static_cast<std::size_t>(engine) < v.part.size() ? v.part[static_cast<std::size_t>(engine)].part_x : 0.0f;
      if (x < 0.0f) side = f.firewall_closed_lft != 0 ? fuel_side_none : fuel_tank_selector_left;
      if (x > 0.0f) side = f.firewall_closed_rgt != 0 ? fuel_side_none : fuel_tank_selector_right;
    }
    // Empty tanks score -1 and so never beat this start; on equal scores the lower index stays.
    float best = 0.0f;
    if (side != fuel_side_none)
      for (int t = 0; t < fuel_tanks; ++t) {
        if (f.broken(1, lever_fail_tank_vent_block, t) || fuel_tank_pump_on[t] == 0 || !tank_is_side(t, side)) continue;
        const float score = tank_score(t);
        if (score > best) {
          best = score;
          tank = t;
        }
      }
  }

  int fed = 0;
  if (drop >= 0 || tank >= 0) {
    // Fuel is drawn in sips about a second apart rather than every frame,
    // so the tank masses do not churn in tiny steps.
    sip_time += xtim.frame_period;
    // Each fed engine's call adds a frame. With 0.3-second frames the fourth call reaches 1.2 and
    // charges its own engine for 1.2 seconds of flow.
    if (sip_time > sip_period_sec) {
      const float burnt = static_cast<float>(sip_time) * f.engn[static_cast<std::size_t>(engine)].FF * xtim.ground_speed;
      if (drop >= 0) {
        wpn_class& k = v.wpn[static_cast<std::size_t>(drop)];
        k.fuel_warhead_mass_now = std::max(0.0f, k.fuel_warhead_mass_now - burnt);
        // Rebuilt from the dry mass: 500 total and 400 fuel when full, with 150 fuel left, gives
        // 250.
        k.total_weapon_mass_now = k.total_weapon_mass_max - k.fuel_warhead_mass_max + k.fuel_warhead_mass_now;
      } else {
        f.m_fuel[tank] = std::max(0.0f, f.m_fuel[tank] - burnt);
      }
      sip_time = 0.0;
    }
    fed = 1;
  }
  // A discharged extinguisher cuts the feed whatever the tanks hold.
  if (f.engn[static_cast<std::size_t>(engine)].fire_extinguisher_on != 0) fed = 0;
  return fed;
}
