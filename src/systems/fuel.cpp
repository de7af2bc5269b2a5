/*
 * Keeps the fuel block's totals, tank ranking, initial fill, valve settings and endurance
 * estimate. Capacities and positions come from the design and contents from the owner's m_fuel, so
 * the results depend on both pointers being bound. Most queries return a neutral value when they
 * are not. The side tests and tank_score also serve the engine feed, which picks its tank by them.
 */
#include "systems/fuel.h"

#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

static_assert(fuel_tanks == flt_tanks && fuel_tanks == veh_tanks, "one tank count for the fuel block, flight state and design");

namespace {

// Below this a tank counts as empty, so the feed does not chase a remnant.
inline constexpr float empty_tank_kg = 0.001f;
inline constexpr float seconds_per_hour = 3600.0f;
// The share of full power or thrust that a nominal hour of flight burns at.
inline constexpr float cruise_share = 0.65f;
inline constexpr float jet_share = 0.35f * 0.75f;

bool tank_exists(const veh_class& v, int t) { return v.acf_tank_rat[t] > 0.0f; }

// Side codes of the totals: -1 left, 0 centre, 1 right, -9 all.
bool on_total_side(float x, int side)
{
  // These codes differ from the selector codes in tank_is_side: 1 is right here but left there.
  switch (side) {
    case -9: return true;
    case -1: return x < 0.0f;
    case 0: return x == 0.0f;
    case 1: return x > 0.0f;
    default: return false;
  }
}

}  // namespace

bool fuel_class::has_ctr_tank(const veh_class& v)
{
  // A slot with no share of the fuel does not count, even if its x is 0.
  for (int t = 0; t < fuel_tanks; ++t)
    if (tank_exists(v, t) && v.acf_tank_xyz[t][0] == 0.0f) return true;
  return false;
}

bool fuel_class::has_ctr_tank() const { return design != nullptr && has_ctr_tank(*design); }

// Does not check design, so callers must do so first.
float fuel_class::tank_capacity(int t) const { return design->acf_m_fuel_max_tot * design->acf_tank_rat[t]; }

float fuel_class::m_fuel_max_tot(int side) const
{
  if (design == nullptr) return 0.0f;
  float sum = 0.0f;
  for (int t = 0; t < fuel_tanks; ++t)
    if (on_total_side(design->acf_tank_xyz[t][0], side)) sum += tank_capacity(t);
  return sum;
}

float fuel_class::m_fuel_now_tot(int side) const
{
  if (design == nullptr || owner == nullptr) return 0.0f;
  float sum = 0.0f;
  for (int t = 0; t < fuel_tanks; ++t)
    if (on_total_side(design->acf_tank_xyz[t][0], side)) sum += owner->m_fuel[t];
  return sum;
}

bool fuel_class::tank_is_side(int tank, int side) const
{
  // The tank index is checked before it reaches the design's arrays; fuel_side_none and unknown
  // codes match no tank.
  if (design == nullptr || tank < 0 || tank >= fuel_tanks) return false;
  const float x = design->acf_tank_xyz[tank][0];
  switch (side) {
    case fuel_side_left: return x < 0.0f;
    case fuel_side_center: return x == 0.0f;
    case fuel_side_right: return x > 0.0f;
    case fuel_side_all: return true;
    default: return false;
  }
}

float fuel_class::tank_score(int tank) const
{
  if (design == nullptr || owner == nullptr || tank < 0 || tank >= fuel_tanks) return -1.0f;
  const float m = owner->m_fuel[tank];
  if (m < empty_tank_kg) return -1.0f;
  // One unit of pressure is worth 100 points and 1000 kg only 1, so contents in practice decide
  // only between tanks of equal pressure.
  return design->acf_tank_psi[tank] * 100.0f + m * 0.001f;
}

void fuel_class::fuel_plane(float ratio)
{
  if (design == nullptr || owner == nullptr) return;
  const veh_class& v = *design;
  for (int t = 0; t < fuel_tanks; ++t) owner->m_fuel[t] = tank_capacity(t) * ratio;
  // A supersonic design starts with its aft tanks empty, keeping the centre
  // of gravity forward for the transonic trim change.
  float z_sum = 0.0f;
  // Only tanks that exist enter the mean, or unused slots would pull it toward their own
  // positions.
  int n = 0;
  for (int t = 0; t < fuel_tanks; ++t)
    if (tank_exists(v, t)) {
      z_sum += v.acf_tank_xyz[t][2];
      ++n;
    }
  // Also keeps the mean below from dividing by zero.
  if (n == 0 || v.acf_Mmo <= 1.0f) return;
  const float z_mean = z_sum / static_cast<float>(n);
  // Tanks at z 10, 20 and 36 have a mean of 22; with acf_size_z of 60 the limit is 28, so only the
  // last is emptied.
  for (int t = 0; t < fuel_tanks; ++t)
    if (v.acf_tank_xyz[t][2] > z_mean + 0.1f * v.acf_size_z) owner->m_fuel[t] = 0.0f;
}

void fuel_class::reset_valves()
{
  dump_fuel = 0;
  fuel_tank_selector_left = fuel_tank_selector_right = fuel_side_all;
  if (design != nullptr && design->acf_has_a_fuel_sel != 0 && design->acf_has_a_fuel_any == 0)
    fuel_tank_selector_left = fuel_tank_selector_right = fuel_side_left;
  // Comes after the selector rule because it overrides it: each selector then starts on its own
  // side.
  if (design != nullptr && design->acf_has_crossfeed_but != 0) {
    fuel_tank_selector_left = fuel_side_left;
    fuel_tank_selector_right = fuel_side_right;
  }
  fuel_tank_transfer_to = fuel_tank_transfer_from = fuel_side_none;
  std::fill(std::begin(fuel_tank_pump_on), std::end(fuel_tank_pump_on), 1);
}

float fuel_class::util_hours_fuel() const
{
  if (design == nullptr) return 0.0f;
  const veh_class& v = *design;
  // Limited to the size of the design's engine list, which the loop indexes.
  const int engines = std::clamp(v.acf_num_engn, 0, static_cast<int>(v.engn.size()));
  // Flow at full rocket thrust for an hour; the tip type below counts it 1.65 times.
  const float rocket = v.acf_SFC_ROC * v.acf_rock_max_opt * seconds_per_hour;
  float burn = 0.0f;
  for (int e = 0; e < engines; ++e) {
    switch (v.engn[static_cast<std::size_t>(e)].type) {
      case ROC: burn += rocket; break;
      case TIP: burn += rocket + rocket * cruise_share; break;
      case JET_LOB:
      case JET_HIB:
        burn += v.acf_SFC_full_hi_JET * (v.acf_thrust_max_limit + 2.0f * v.acf_burner_inc) * jet_share * seconds_per_hour;
        break;
      case RCP_CRB:
      case RCP_INJ:
      case TRB_FRE:
      case TRB_FIX: burn += v.acf_SFC_full_hi_PRP * v.acf_power_max_limit * cruise_share * seconds_per_hour; break;
      default: break;
    }
  }
  // The floor avoids dividing by zero when no engine burns fuel. A burn of 50 an hour with 200 on
  // board gives 4 hours.
  return m_fuel_now_tot(-9) / std::max(burn, 0.001f);
}
