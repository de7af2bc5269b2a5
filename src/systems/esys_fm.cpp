/*
 * Runs one frame of an aircraft's electrical system, from switches and generators to bus voltages
 * and battery charge. Lights and other users are asked about first, because asking broken with
 * power mode 1 is also how their draw gets registered. The voltages are then solved from the amps
 * gathered in bus_load_amps, failed buses are forced dead, and the first battery is charged or
 * drained. The gathered loads are cleared last, so a new user has to be asked about before the
 * solve to count in the same frame.
 */
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>

#include "fm/flt.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "systems/esys_lamps.h"
#include "systems/navi.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

// Stops the program on a design count beyond what the records hold.
bool counts_ok(const veh_class& v)
{
  struct check {
    int count, cap;
    const char* what;
  };
  const check checks[] = {{v.acf_num_batteries, 8, "illegal num_batteries!"},
                          {v.acf_num_generators, 8, "illegal num_generators!"},
                          {v.acf_num_inverters, 2, "illegal num_inverters!"},
                          {v.acf_num_buses, 6, "illegal num_buses!"}};
  for (const check& c : checks) {
    // Only the upper limit is tested here. A negative count passes and is clamped to 0 by the
    // caller.
    if (c.count <= c.cap) continue;
    MACIBM_alert(0, "Corrupted ACF file!", c.what, v.acf_path_rel, "", t_exit);
    return false;
  }
  return true;
}

}  // namespace

void flt_class::manage_esys_per_frame_fm()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  // 1: never read or write past the records, whatever the alert does.
  if (!counts_ok(v)) return;
  const int buses = std::clamp(v.acf_num_buses, 0, flt_buses);
  const int generators = std::clamp(v.acf_num_generators, 0, flt_engines);
  const int engines = std::clamp(v.acf_num_engn, 0, flt_engines);

  // 2: exterior lights.
  nav_light = (navigation_lights_on != 0 && !broken(1, sys_fail_lites_nav, 0)) ? 1.0f : 0.0f;
  // The switch is tested before the failure, so a light that is off is not asked about and adds no
  // load.
  beacon_after = (beacon_lights_on != 0 && !broken(1, sys_fail_lites_beacon, 0)) ? 1 : 0;
  strobe_after = (strobe_lights_on != 0 && !broken(1, sys_fail_lites_strobe, 0)) ? 1 : 0;
  constexpr int with_power = 1;
  const esys_lamps_working lamps = esys_lamps_work(*this, with_power);

  // 3: cockpit lighting draws while it is turned up.
  if (navi.instrument_brightness >= 0.01f) broken(1, sys_fail_lites_instruments, 0);
  if (navi.cockpit_lights >= 0.01f) broken(1, sys_fail_lites_floodlight, 0);

  // 4: lamps take 0.3 seconds to come up or go out.
  esys_lamps_travel(*this, lamps, with_power, dt / 0.3f);

  // 5, 6.
  if (hvac_on != 0) broken(1, sys_fail_hvac, 0);
  bat_charge_hi = 0;

  // 7: the air-driven generator drops out whenever no engine generator delivers.
  bool gen_delivers = false;
  if (engines > 0) {
    for (int g = 0; g < generators; ++g) {
      // Generators beyond the last engine share it: with 2 engines and 4 generators, generators 1,
      // 2 and 3 all turn with engine 1. Without engines this would give -1, hence the test above.
      const int e = std::min(g, engines - 1);
      if (starter_hit(e)) continue;
      if (generator_on[g] != 0 && !broken(1, sys_fail_generator, g) && gen_amps_avail(g) > 0.01f) gen_delivers = true;
    }
  }
  adg_deployed = gen_delivers ? 0 : 1;

  // 8, 9: solve the buses, one by one or as one.
  int tied = (cross_tie != 0 || v.acf_buses_always_tied != 0) ? 1 : 0;
  for (int g = 0; g < generators; ++g)
    if (generator_on[g] == 2) tied = 1;
  if (tied == 0) {
    for (int i = 0; i < buses; ++i) bus_volts[i] = manage_ebus(i, bus_load_amps[i], 0);
  } else {
    // Tied buses are solved once, as bus 0 carrying the sum of the loads, and share the resulting
    // voltage. A bus that has failed is zeroed only afterwards, so its load still counts in the
    // sum.
    float L = 0.0f;
    for (float a : bus_load_amps) L += a;
    const float V = manage_ebus(0, L, 1);
    for (float& b : bus_volts) b = V;
  }

  // 10, 11.
  for (int k = 0; k < flt_buses; ++k)
    if (broken(1, sys_fail_bus, k)) bus_volts[k] = 0.0f;
  for (int k = 0; k < 4; ++k) broken(1, sys_fail_plugin_bus, k);

  // 12: solar cells charge the first battery; electric engines drain it.
  const float s = std::clamp(std::sin(skyc.sun_pitch_degrees * 0.017453293f), 0.0f, 1.0f);
  float c = 0.0f;
  for (int i = 0; i < 3; ++i) c += skyc.sun_ambient_rgb[i] + skyc.sun_diffuse_rgb[i];
  // Sky brightness counts by its square and levels off at 0.85² = 0.7225 once the six colour parts
  // add up to 1.
  const float k = c < 0.0f ? 0.0f : (c <= 1.0f ? (0.85f * c) * (0.85f * c) : 0.7225f);
  const float I = std::clamp(1020.0f - 380.0f * (sigma - 1.0f), 1020.0f, 1400.0f);
  solar_watts = v.acf_S_ref * v.acf_solar_cover_part * v.acf_solar_eta * s * k * I;
  electric_engine_watts = 0.0f;
  for (int e = 0; e < engines; ++e)
    if (v.engn[static_cast<std::size_t>(e)].type == ELE) electric_engine_watts += engn[static_cast<std::size_t>(e)].ENGN_power;
  // Watts over seconds become watt-hours: a shortfall of 3600 W for one second takes 1 Wh. The
  // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  battery_charge_wh[0] = std::clamp(battery_charge_wh[0] + (solar_watts - electric_engine_watts) * dt / 3600.0f, 0.0f,
                                    std::max(v.acf_battery_watt_hr_max, 0.0f));

  // 13: the loads registered this frame are spent.
  const bool dump = cycle_dump_now != 0 && cyc.is_open();
  if (dump) {
    cyc << std::defaultfloat << std::setprecision(6);
    cyc << "ELECTRICAL SYSTEM MANAGEMENT: end of cycle, bus loads are now";
    for (float a : bus_load_amps) cyc << ' ' << a;
    cyc << ".\n";
  }
  std::fill(std::begin(bus_load_amps), std::end(bus_load_amps), 0.0f);
  std::fill(std::begin(load_counted), std::end(load_counted), std::uint8_t{0});
  if (dump) cyc << "ELECTRICAL SYSTEM MANAGEMENT: start of cycle, resetting now.\n";
}
