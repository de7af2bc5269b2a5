#include <algorithm>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/fuel.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

inline constexpr float dump_rate = 0.001f;      // of the total capacity per second
inline constexpr float transfer_rate = 0.0025f;  // of the total capacity per second

}  // namespace

void fuel_class::transfer_and_dump_per_frame()
{
  if (owner == nullptr || design == nullptr) return;
  flt_class& f = *owner;
  const veh_class& v = *design;
  const float dt = xtim.frame_period;
  const float total = v.acf_m_fuel_max_tot;

  // A lost fuel cap siphons fuel in proportion to the ram pressure at the
  // filler; a design without a never-exceed speed has no scale for it.
  const bool cap_off = f.broken(1, lever_fail_fuel_cap_off, 0) != 0;
  float r = dump_fuel != 0 ? dump_rate : 0.0f;
  if (cap_off && v.acf_Vne_kts > 0.0f) r += dump_rate * f.equivalent_airspeed_kt / v.acf_Vne_kts;
  if (dump_fuel != 0 || cap_off)
    for (float& m : f.m_fuel) m -= total * r * dt;

  if (!f.broken(1, lever_fail_elec_overhead, 0) && (fuel_tank_transfer_to != 0 || fuel_tank_transfer_from != 0)) {
    const float q = total * transfer_rate * dt;
    bool give[fuel_tanks], take[fuel_tanks];
    for (int t = 0; t < fuel_tanks; ++t) {
      give[t] = f.m_fuel[t] > 0.0f;
      take[t] = f.m_fuel[t] < tank_capacity(t);
    }
    // Moves q from the givers to the takers, each side's share split evenly.
    auto move = [&](int side, bool into_side) {
      if (side < fuel_side_left || side > fuel_side_right) return;
      int givers = 0, takers = 0;
      for (int t = 0; t < fuel_tanks; ++t) {
        const bool on = tank_is_side(t, side);
        if (give[t] && on != into_side) ++givers;
        if (take[t] && on == into_side) ++takers;
      }
      if (givers == 0 || takers == 0) return;
      for (int t = 0; t < fuel_tanks; ++t) {
        const bool on = tank_is_side(t, side);
        if (give[t] && on != into_side) f.m_fuel[t] -= q / static_cast<float>(givers);
        if (take[t] && on == into_side) f.m_fuel[t] += q / static_cast<float>(takers);
      }
    };
    move(fuel_tank_transfer_to, true);
    move(fuel_tank_transfer_from, false);
  }

  for (int t = 0; t < fuel_tanks; ++t) f.m_fuel[t] = std::clamp(f.m_fuel[t], 0.0f, std::max(0.0f, tank_capacity(t)));
}
