/*
 * Advances the two hydraulic systems by one frame. Leaks lower the fluid first, then the strongest
 * running pump sets each system's target pressure, which the fluid level scales down, and the
 * actual pressure moves toward that target. The ram-air turbine check comes last, so a turbine
 * released here first adds pressure in the next frame. This step only releases the turbine and
 * never stows it.
 */
#include <algorithm>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/systems_curves.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

// Pump keys: 1 feeds system 1, 2 feeds system 2, 3 both.
bool feeds(int key, int system) { return system == 1 ? (key == 1 || key == 3) : (key == 2 || key == 3); }

// Propeller kinds whose speed is the rotor's own: main rotor, VTOL cyclic.
bool is_rotor(int prop_type) { return prop_type == 3 || prop_type == 7; }

}  // namespace

void flt_class::hydr_per_frame()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  // The design's counts are limited before they index the flight state's arrays.
  const int engines = std::clamp(v.acf_num_engn, 0, flt_engines);
  const int props = std::clamp(v.acf_num_prop, 0, flt_props);

  // 1: leaks empty a full system in 100 seconds.
  if (broken(1, sys_fail_hyd_leak, 0)) hydraulic_fluid_ratio_1 = std::clamp(hydraulic_fluid_ratio_1 - 0.01f * dt, 0.0f, 1.0f);
  if (broken(1, sys_fail_hyd_leak + 1, 0)) hydraulic_fluid_ratio_2 = std::clamp(hydraulic_fluid_ratio_2 - 0.01f * dt, 0.0f, 1.0f);

  // 2: each system takes the strongest pump that feeds it.
  for (int s = 1; s <= 2; ++s) {
    // Pumps compete through max rather than adding up; with none running the target stays 0 and
    // the pressure bleeds away.
    float P = 0.0f;
    // The switch is tested before broken(), which can book the item's current, so a pump that is
    // off does not load its bus. At 18 volts on a nominal 24 the pump gives 0.75 of its maximum.
    if (feeds(v.acf_hyd_ele_pump_0123, s) && electric_hydraulic_pump_on != 0 && !broken(1, sys_fail_hyd_elec_pump, 0) &&
        v.acf_nom_bat_volt > 0.0f)
      P = std::max(P, bus_volts[0] / v.acf_nom_bat_volt * v.acf_hyd_max_p_ele);
    // Turbine output grows linearly with airspeed and reaches its maximum at never-exceed speed.
    if (feeds(v.acf_hyd_rat_pump_0123, s) && ram_air_turbine_on != 0 && v.acf_Vne_kts > 0.0f)
      P = std::max(P, equivalent_airspeed_kt / v.acf_Vne_kts * v.acf_hyd_max_p_RAT);
    for (int i = 0; i < engines; ++i) {
      if (!feeds(v.acf_hyd_engn_pump_0123[i], s) || hyd_engn_pump_on[i] == 0 || broken(1, sys_fail_hyd_engine_pump, i))
        continue;
      const flt_engn_class& en = engn[static_cast<std::size_t>(i)];
      const int type = v.engn[static_cast<std::size_t>(i)].type;
      // Jets and rockets drive the pump by N1, a percentage; other types use shaft speed as a
      // share of redline, or 0 when the design gives no redline.
      const bool by_n1 = type == JET_LOB || type == JET_HIB || type == ROC;
      const float x = by_n1 ? en.N1 / 100.0f
                            : (v.acf_RSC_redline_ENGN > 0.0f ? en.tacrad / v.acf_RSC_redline_ENGN : 0.0f);
      P = std::max(P, hydr_pump_curve(x) * v.acf_hyd_max_p_eng);
    }
    for (int j = 0; j < props; ++j) {
      // Shares the engine pumps' failure numbers, so failure j stops both engine pump j and rotor
      // pump j.
      if (!feeds(v.acf_hyd_prop_pump_0123[j], s) || hyd_rotor_pump_on[j] == 0 || broken(1, sys_fail_hyd_engine_pump, j))
        continue;
      const flt_engn_class& en = engn[static_cast<std::size_t>(j)];
      // Rotors use their own speed, so their pumps keep working while the rotor turns without
      // engine power; other propellers use N1 of the engine with the same index.
      const float x = is_rotor(v.prop[static_cast<std::size_t>(j)].prop_type)
                          ? (v.acf_RSC_redline_PROP > 0.0f ? en.point_tacrad / v.acf_RSC_redline_PROP : 0.0f)
                          : en.N1 / 100.0f;
      P = std::max(P, hydr_pump_curve(x) * v.acf_hyd_max_p_rot);
    }
    // With a tenth of the fluid left, the target is 0.4 of what the pumps give. An overpressure
    // failure ignores both pumps and fluid and asks for 1.1 times the maximum.
    const float fluid = s == 1 ? hydraulic_fluid_ratio_1 : hydraulic_fluid_ratio_2;
    if (broken(1, sys_fail_hyd_overpressure + s - 1, 0))
      P = 1.1f * v.acf_hyd_max_p;
    else
      P *= std::min(1.0f, 4.0f * fluid);  // full pressure down to a quarter of the fluid
    float& pressure = s == 1 ? hydraulic_pressure_ratio : hydraulic_pressure_ratio2;
    // Closes the gap with a time constant of about one second: from 0 toward 3000, a 0.02-second
    // frame adds 60.
    pressure += dt * (P - pressure);
  }

  // 3: in flight the ram-air turbine drops out once both systems are low.
  if (onground_any == 0 && v.acf_hyd_rat_pump_0123 != 0 && v.acf_hyd_max_p > 0.0f &&
      std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2) / v.acf_hyd_max_p < 0.5f)
    ram_air_turbine_on = 1;
}
