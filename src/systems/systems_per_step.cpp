/*
 * Runs the systems work of a frame along two separate paths. Computer-flown aircraft are given
 * design values and a plain check for fuel, while the full path steps each engine, then the
 * systems shared by the aircraft, and ends with warnings. Both clamp the engine count to the size
 * of the engine array, which is what lets sys_engine_step index it unchecked.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/systems_curves.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"

namespace {

// Cabin fan ratio of each switch position; other positions keep the ratio.
void set_fan(float& ratio, int position)
{
  // Indexed by switch position, not by speed: position 1 gives 0.5, more than the 0.4 of position
  // 2.
  constexpr float by_position[] = {0.0f, 0.5f, 0.4f, 0.6f, 1.0f};
  if (position >= 0 && position <= 4) ratio = by_position[position];
}

}  // namespace

// Computer-flown aircraft have no electrical or hydraulic model: they hold
// design voltages and pressures, and their engines run while there is fuel.
void flt_class::update_systems_p_other()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  for (int b = 0; b < flt_engines; ++b) battery_voltage_actual_volts[b] = battery_volts_indicated[b] = v.acf_nom_bat_volt;
  for (float& b : bus_volts) b = v.acf_nom_gen_volt;
  hydraulic_pressure_ratio = hydraulic_pressure_ratio2 = v.acf_hyd_max_p;
  float fuel_on_board = 0.0f;
  for (float m : m_fuel) fuel_on_board += m;
  // Fuel is pooled over all tanks, so the engines stop together.
  const bool has_fuel = fuel_on_board > 0.01f;
  const int engines = std::clamp(v.acf_num_engn, 0, flt_engines);
  for (int e = 0; e < engines; ++e) {
    flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    en.ENGN_fuel_intro = 1.0f;
    en.has_fuel_flow_before_mixture = en.has_fuel_flow_after_mixture = has_fuel ? 1 : 0;
    en.running = has_fuel ? 1.0f : 0.0f;
  }
}

void flt_class::update_systems_p_0()
{
  // Runs before the link test, so navigation is stepped even without an aircraft.
  navi.manage_navi_per_frame_fm();
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int engines = std::clamp(v.acf_num_engn, 0, flt_engines);

  for (int e = 0; e < engines; ++e) sys_engine_step(e);

  hydr_per_frame();
  pres_per_frame();
  fuel.transfer_and_dump_per_frame();
  indi.update_per_frame_p0();
  dice.ice_build();

  // Transmission oil: one filter pass per engine, so the last counts most.
  if (engines > 0) {
    for (int e = 0; e < engines; ++e) {
      const float P = sys_pressure_schedule(v.acf_green_lo_xmsn_P, v.acf_green_hi_xmsn_P, v.acf_max_xmsn_P,
                                            engn[static_cast<std::size_t>(e)].N1);
      xmsn_press += dt * (P - xmsn_press);
    }
    for (int e = 0; e < engines; ++e) {
      const float n = engn[static_cast<std::size_t>(e)].N1 / 100.0f;
      // The target goes with N1 squared, a quarter of the maximum at 50 %, and is approached over
      // about 1000 seconds per engine pass.
      xmsn_temp += 0.001f * dt * (n * n * v.acf_max_xmsn_T - xmsn_temp);
    }
  }

  set_fan(fan_fore, fan_fore_switch);
  set_fan(fan_aft, fan_aft_switch);

  // Other switch positions leave the running state as it was, so releasing the switch from 2 keeps
  // the APU on.
  if (APU_switch == 0) APU_running = 0;
  if (APU_switch == 2) APU_running = 1;
  APU_N1 += 0.2f * dt * (100.0f * static_cast<float>(APU_running) - APU_N1);

  // The airspeed condition keeps the warning quiet at rest, where alpha means little. The failure
  // comes last and silences the test as well.
  if (indicated_airspeed > 0.25f * v.acf_Vs_kts && alpha > v.acf_stall_warn_aoa)
    stallwarning = 1;
  else
    stallwarning = xtim.total_running_time < navi.stall_test_until ? 1 : 0;
  if (broken(1, sys_fail_stall_warning, 0)) stallwarning = 0;
}
