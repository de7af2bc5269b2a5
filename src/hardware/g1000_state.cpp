#include "hardware/g1000_state.h"
#include "hardware/g1000_wire.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fm/flt.h"
#include "hardware/g1000_taws.h"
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
              fail_magnetometer = 204, fail_adc = 200, fail_gia1 = 197, fail_gia2 = 198;
constexpr int kind_angle = 1, kind_float = 4, kind_byte = 5;
constexpr int gear_ids[3] = {0x86, 0x85, 0x87};

void build_flt(int active, int rate, int id, int kind, float value)
{
  if (g1000.var_count >= g1000_vars) {
    __MACIBM_alert(0, "Too many floats for the g1000!", "", "", "", t_crash, "RozIvoVuzo/g1000", 244);
    return;
  }
  const int k = g1000.var_count++;
  g1000.var_active[k] = active;
  g1000.var_rate[k] = rate;
  g1000.var_id[k] = id;
  g1000.var_kind[k] = kind;
  g1000.var_value[k] = value;
}

bool works(int n) { return g1000.working[n] != 0; }

void working_table(const flt_class& f)
{
  for (int i = 0; i < g1000_working; ++i) g1000.working[i] = f.broken(0, i, 0) ? 0 : 1;
  if (otto.autopilot_mode > 0) g1000.working[110] = f.broken(1, 110, 0) ? 0 : 1;
  if (otto.autopilot_mode > 1) g1000.working[112] = f.broken(1, 112, 0) ? 0 : 1;
  if (!works(fail_adc)) g1000.working[202] = g1000.working[203] = g1000.working[205] = g1000.working[214] = 0;
  if (!works(fail_ahrs)) g1000.working[204] = 0;
  if (!works(fail_gia1)) g1000.working[56] = g1000.working[64] = g1000.working[60] = 0;
  if (!works(fail_gia2)) g1000.working[57] = g1000.working[64] = g1000.working[61] = 0;
}

// The air data and attitude sent every call, then the slower airframe values.
void variable_table(const flt_class& f)
{
  g1000.var_count = 0;
  const float ele_ft = f.ele_mtr * 3.28084f;
  const float pressure_alt_m = (ele_ft + (29.92f - f.barometer_sealevel_pa * 0.00029528743f) * 1000.0f) * 0.3048f;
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
  if (!veh.empty())
    for (int g = 0; g < 3; ++g)
      build_flt(1, 1, gear_ids[g], kind_byte, static_cast<float>(static_cast<int>(veh[0].acf_gear_deploy[g]) & 0xFF));
  build_flt(1, 1, 0x8B, kind_float, static_cast<float>(f.stallwarning));
  build_flt(1, 1, 0x11A, kind_float, std::clamp((f.elv_trim + 1.0f) * 0.5f, 0.0f, 1.0f));
  build_flt(1, 1, 0x1C2, kind_float, std::clamp((f.ail_trim + 1.0f) * 0.5f, 0.0f, 1.0f));
}


// A COM frequency in 10 kHz units as kHz, its last digit naming the 25 kHz step.
std::uint32_t com_khz(int f)
{
  int d = f % 10;
  if (d == 2) d = 25;
  else if (d == 5) d = 50;
  else if (d == 7) d = 75;
  return static_cast<std::uint32_t>((f / 10) * 100 + d);
}

void set_gia_per_frame(int n)
{
  unsigned char* g = g1000.gia[n].bytes;
  const flt_class& f = flt[0];
  g1000_put16(g + 0, 7);
  g1000_put16(g + 2, 0);
  g1000_put32(g + 4, com_khz(f.com_freq[n * 2]));
  const int rx = n == 0 ? navi_nav1 : navi_nav2;
  unsigned flags = g1000.nav_ident_tone[n] ? 0x1F : 0x0F;
  if (navi.nav1_fromto[rx][0] == 0) flags += 0x100;
  if (navi.nav_type[rx] == 3) flags += 0x200;
  g1000_put16(g + 8, flags);
  g1000_put32(g + 12, static_cast<std::uint32_t>(navi.nav_freq[n * 2] * 10));
  std::memset(g + 20, 0, 8);
  std::strncpy(reinterpret_cast<char*>(g + 20), navi.navaid_id[rx], 7);
  g1000_putf(g + 28, navi.nav1_dme_dist_m[rx] * 1852.0f);
  g1000_putf(g + 32, navi.nav1_dme_speed_kts[rx] * 0.5144445f);
  g1000_put32(g + 36, static_cast<std::uint32_t>(static_cast<std::int32_t>(navi.nav1_dme_time_secs[rx] * 60.0f)));
  g[40] = 1;
}

void identification()
{
  std::memset(g1000.ident, 0, sizeof g1000.ident);
  std::strncpy(reinterpret_cast<char*>(g1000.ident), hard.g1000_gia_part, 15);
  std::strncpy(reinterpret_cast<char*>(g1000.ident + 16), hard.g1000_gia_vers, 7);
  std::memcpy(g1000.ident + 24, "GIASIM", 7);
  g1000_put32(g1000.ident + 108, hard.g1000_waas ? 4 : 3);
  g1000_put32(g1000.ident + 112, 15);
}

}  // namespace

int g1000_gdu_version() { return std::atoi(hard.g1000_gdu_vers); }

std::uint32_t g1000_unit_address()
{
  in_addr a{};
  if (inet_pton(AF_INET, hard.g1000_unit_ip, &a) != 1) return 0;
  return ntohl(a.s_addr);
}

void g1000_rebuild_state()
{
  if (flt.empty()) return;
  const flt_class& f = flt[0];
  working_table(f);
  g1000.avionics_available = !f.broken(1, 493, 0) || xtim.total_flight_time < 0.1f;
  g1000.autopilot_mode = otto.autopilot_mode;
  for (int n = 0; n < 2; ++n) set_gia_per_frame(n);
  if (g1000.avionics_available) do_G1000_taws();
  variable_table(f);
  identification();
}
