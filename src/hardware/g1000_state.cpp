/*
 * Rebuilds the glass-cockpit records from the flight model, instruments and autopilot.
 * g1000_rebuild_state first works out which equipment is alive, then lets the upkeep and record
 * functions fill the shared g1000 object. The variable table is emptied and refilled on each
 * rebuild through build_flt, whose entries carry an active flag, mostly taken from the equipment
 * table.
 */
#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fm/flt.h"
#include "hardware/g1000_afcs.h"
#include "hardware/g1000_upkeep.h"
#include "hardware/hard.h"
#include "shell/alerts.h"
#include "systems/indi.h"
#include "veh/veh.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"

g1000_class g1000;
g1000_port_set g1000_ports;

namespace {

constexpr int fail_airspeed = 202, fail_altimeter = 203, fail_oat = 214, fail_vvi = 205, fail_ahrs = 199,
              fail_magnetometer = 204, fail_adc = 200, fail_gia1 = 197, fail_gia2 = 198, fail_gea = 201;
constexpr int kind_angle = 1, kind_float = 4;

void build_flt(int active, int rate, int id, int kind, float value)
{
  ::build_flt(&g1000.var_count, active, rate, id, kind, value);
}

bool works(int n) { return g1000.working[n] != 0; }

// Starts from each failure number's own state, then spreads the losses: a dead computer or sensor
// unit also clears the entries that depend on it. The loop has to come first, since it would
// overwrite clears made before it.
void working_table(const flt_class& f)
{
  for (int i = 0; i < g1000_working; ++i) g1000.working[i] = f.broken(0, i, 0) ? 0 : 1;
  if (otto.autopilot_mode > 0) g1000.working[110] = f.broken(1, 110, 0) ? 0 : 1;
  if (otto.autopilot_mode > 1) g1000.working[112] = f.broken(1, 112, 0) ? 0 : 1;
  if (!works(fail_adc)) g1000.working[202] = g1000.working[203] = g1000.working[205] = g1000.working[214] = 0;
  if (!works(fail_ahrs)) g1000.working[204] = 0;
  if (!works(fail_gia1)) g1000.working[56] = g1000.working[64] = g1000.working[60] = 0;
  if (!works(fail_gia2)) g1000.working[57] = g1000.working[64] = g1000.working[61] = 0;
  if (f.broken(1, 60, 0)) g1000.working[60] = 0;
  if (f.broken(1, 61, 0)) g1000.working[61] = 0;
  if (!works(fail_gea)) {
    for (int i = 167; i <= 192; ++i) g1000.working[i] = 0;
    for (int i : {215, 218, 219, 220, 221}) g1000.working[i] = 0;
  }
}

// The air data and attitude sent every call, then the slower airframe values.
void variable_table(const flt_class& f)
{
  g1000.var_count = 0;
  const float ele_ft = f.ele_mtr * 3.28084f;
  // Adds 1000 ft for each inch of mercury that the sea-level pressure lies below 29.92: at 28.92
  // inHg an aircraft at 2000 ft reports 3000 ft, sent as 914.4 m.
  const float pressure_alt_m = (ele_ft + (29.92f - f.barometer_sealevel_pa * 0.00029528743f) * 1000.0f) * 0.3048f;
  // Fades the side load in from 0 to 1 m/s of ground speed; at 0.5 m/s the squared weight is 0.25,
  // and at rest 0 is sent.
  const float w = std::clamp(f.groundspeed, 0.0f, 1.0f);
  build_flt(works(fail_airspeed), 0, 0x40, kind_float, f.indicated_airspeed * 0.5144445f);
  build_flt(works(fail_airspeed), 0, 0x42, kind_float, f.machno);
  build_flt(works(fail_altimeter), 0, 0x46, kind_float, pressure_alt_m);
  build_flt(works(fail_oat), 0, 0x48, kind_float, f.temperature_ambient_c);
  build_flt(works(fail_airspeed), 0, 0x4A, kind_float, f.true_airspeed);
  build_flt(works(fail_oat), 0, 0x4E, kind_float, f.temperature_le_c);
  build_flt(works(fail_vvi), 0, 0x50, kind_float, f.vh_ind_fpm * 0.00508f);
  build_flt(works(fail_ahrs), 0, 0x52, kind_angle, f.Rrad * 57.295776f);
  build_flt(works(fail_ahrs), 0, 0x54, kind_angle, f.Qrad * 57.295776f);
  build_flt(works(fail_ahrs), 0, 0x56, kind_angle, f.Prad * 57.295776f);
  build_flt(works(fail_magnetometer), 0, 0x60, kind_angle, indi.attitude[0][0]);
  build_flt(works(fail_ahrs), 0, 0x62, kind_angle, indi.attitude[0][1]);
  build_flt(works(fail_ahrs), 0, 0x64, kind_angle, indi.attitude[0][2]);
  build_flt(works(fail_ahrs) && works(fail_magnetometer), 0, 0x6A, kind_float, w * w * f.g_side * 9.79828f);
  build_flt(1, 0, 0xC0, kind_float, 0.0f);
  g1000_airframe_vars(f);
}


void identification()
{
  std::memset(g1000.ident, 0, sizeof g1000.ident);
  // The cleared record and the limits of 15 and 7 characters leave a zero after each string, even
  // when the setting is longer.
  std::strncpy(reinterpret_cast<char*>(g1000.ident), hard.g1000_gia_part, 15);
  std::strncpy(reinterpret_cast<char*>(g1000.ident + 16), hard.g1000_gia_vers, 7);
  std::memcpy(g1000.ident + 24, "GIASIM", 7);
  g1000_put32(g1000.ident + 108, hard.g1000_waas ? 4 : 3);
  g1000_put32(g1000.ident + 112, 15);
}

}  // namespace

void build_flt(std::int32_t* count, int active, int rate, int id, int kind, float value)
{
  if (*count >= g1000_vars) {
    __MACIBM_alert(0, "Too many floats for the g1000!", "", "", "", t_crash, "RozIvoVuzo/g1000", 244);
    return;
  }
  const int k = (*count)++;
  g1000.var_active[k] = active;
  g1000.var_rate[k] = rate;
  g1000.var_id[k] = id;
  g1000.var_kind[k] = kind;
  g1000.var_value[k] = value;
}

// atoi gives 0 for a text that does not start with a number, so such a setting counts as neither
// 600 nor 701.
int g1000_gdu_version() { return std::atoi(hard.g1000_gdu_vers); }

std::uint32_t g1000_unit_address()
{
  in_addr a{};
  if (inet_pton(AF_INET, hard.g1000_unit_ip, &a) != 1) return 0;
  return ntohl(a.s_addr);
}

// Single-engine aircraft show their one ITT on the second channel too.
void single_engine_itt()
{
  // Needs flt to be non-empty, which g1000_rebuild_state checks. 700 degrees on the first channel
  // puts 710.5 on the second.
  if (veh.empty() || veh[0].acf_num_engn != 1) return;
  flt[0].engn[1].ITT_deg_C = 1.015f * flt[0].engn[0].ITT_deg_C;
}

void g1000_rebuild_state()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  // The equipment table comes first because variable_table reads it; avionics_available is set
  // before g1000_self_test, which runs its timers from it.
  working_table(f);
  // The first 0.1 s of a flight count as powered even while failure 493 is active.
  g1000.avionics_available = !f.broken(1, 493, 0) || xtim.total_flight_time < 0.1f;
  g1000_autopilot_disconnects();
  g1000_transponder();
  single_engine_itt();
  g1000_self_test();
  g1000_sounds();
  variable_table(f);
  identification();
  g1000_date_time();
  for (int n = 0; n < 2; ++n) set_gia_per_frame(n, &g1000.gia[n]);
  g1000_afcs();
  g1000_traffic();
  g1000_marker_and_status();
  g1000.autopilot_mode = otto.autopilot_mode;
  g1000_gps_approach_flag();
  if (g1000.var_count >= g1000_vars)
    __MACIBM_alert(0, "Too many floats for the g1000!", "", "", "", t_crash, "RozIvoVuzo/g1000", 833);
}
