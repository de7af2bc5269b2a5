/*
 * Gathers the airframe's electrical, engine, gear, trim and fuel readings and hands each to the
 * link's variable list with its identifier and a working flag. Most paired readings go through one
 * helper that sends entries 0 and 1 under neighbouring failure flags. Engine readings can also be
 * scaled by a wandering multiplier, which stands in for a faulty sensor on one chosen engine.
 * Values are converted to the link's units on the way, and the fuel layout at the end decides
 * which quantities are sent.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/hard.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

namespace {

constexpr int kind_float = 4, kind_byte = 5;
constexpr int slow = 1;
constexpr int sensor_errors = 206;  // 206 to 213
constexpr int cylinders = 6;
// One kilogram of fuel comes to about 1.42 litres.
constexpr float litres_per_kg = 2.204622f / 5.87f * 3.785412f;  // at 5.87 lb per US gallon
// The order matters: a channel's number is added to 206 to find its error flag, so ch_mp reads 206
// and ch_oilt 213.
enum channel { ch_mp, ch_ff, ch_egt, ch_itt, ch_cht, ch_rpm, ch_oilp, ch_oilt };

bool works(int n) { return g1000.working[n] != 0; }

// The cylinders' spread of EGT and CHT, drawn once.
const float* cylinder_spread()
{
  // Factors lie between 0.95 and 1.05, six for engine 0 and then six for engine 1. Being static,
  // they give each cylinder a steady offset instead of a jitter.
  static float g[12];
  static bool drawn = false;
  if (!drawn) {
    for (float& v : g) v = static_cast<float>(std::rand()) / 2147483648.0f * 0.1f + 0.95f;
    drawn = true;
  }
  return g;
}

float oxygen_fraction()
{
  // Drawn at the first call and kept for the whole run, between one half and full.
  static const float o = static_cast<float>(std::rand()) / 2147483648.0f * 0.5f + 0.5f;
  return o;
}

// The engine and cylinder a sensor fault hits, from the weather's seed.
void faulty(int engines, int* E, int* C)
{
  *E = *C = 0;
  // With one engine or none, the fault falls on engine 0 and cylinder 0.
  if (engines <= 1) return;
  // One table entry picks both, so a seed gives the same fault at each call: an entry of 0.6 with
  // two engines picks engine 1 and cylinder 3.
  const int s = std::abs(wxr_region_master_reference.wxr_seed) % randrat_size;
  *E = static_cast<int>(static_cast<float>(engines) * randrat[s]);
  *C = static_cast<int>(randrat[s] * 6.0f);
}

}  // namespace

// Returns 1 for a healthy sensor. Otherwise it walks through the random table as if it were a grid
// and blends the four nearest entries, so the fault drifts smoothly instead of jumping.
float g1000_sensor_multiplier(int k)
{
  if (works(sensor_errors + k)) return 1.0f;
  const float t = xtim.total_running_time;
  // The two coordinates advance at different rates, which also depend on the channel. For channel
  // 0 at 10 seconds they are 5 and 1.
  const float a = std::fabs(t * (0.5f + 0.1f * static_cast<float>(k)));
  const float b = std::fabs(t * (0.1f * static_cast<float>(k + 1)));
  const int i = static_cast<int>(a), j = static_cast<int>(b);
  const float u = a - static_cast<float>(i), v = b - static_cast<float>(j);
  constexpr int W = 316;
  const int base = 100 * (k + 1);
  const int r0 = i * W + base, r1 = (i + 1) * W + base;
  // The modulo wraps the growing index, so long sessions keep reading inside the table.
  auto r = [](int n) { return randrat[n % randrat_size]; };
  const float value = (1.0f - u) * ((1.0f - v) * r(r0 + j) + v * r(r0 + j + 1)) +
                      u * ((1.0f - v) * r(r1 + j) + v * r(r1 + j + 1));
  // A blend of 0.5 gives 0, 0.75 gives 1 and 0.25 gives -1, so a faulty reading can vanish or
  // change sign.
  return 2.0f * (2.0f * value - 1.0f);
}

void g1000_airframe_vars(const flt_class& f)
{
  std::int32_t* n = &g1000.var_count;
  const veh_class* v = veh.empty() ? nullptr : &veh[0];
  const int engines = v ? v->acf_num_engn : 0;
  int E = 0, C = 0;
  faulty(engines, &E, &C);
  // A multiplier hits only the faulty engine (and, per cylinder, its faulty cylinder).
  auto m = [&](int k, int e, int cyl = -1) {
    // Engine-wide channels leave cyl at -1, which skips the cylinder test.
    return e == E && (cyl < 0 || cyl == C) ? g1000_sensor_multiplier(k) : 1.0f;
  };
  const float now = xtim.total_running_time;
  const float* g = cylinder_spread();
  // Both entries are read whatever the engine count, so the arrays behind the value must hold two.
  // The second failure flag is the one after works1, while the two identifiers are given
  // separately.
  auto pair = [&](int works1, int id1, int id2, auto value) {
    build_flt(n, works(works1), slow, id1, kind_float, value(0));
    build_flt(n, works(works1 + 1), slow, id2, kind_float, value(1));
  };
  const auto& e = f.engn;

  pair(216, 0x3C, 0x3D, [&](int k) { return f.gen_amp[k]; });
  pair(216, 0x8C, 0xA8, [&](int k) { return f.starter_rat(k) * 24.0f; });
  pair(218, 0x40, 0xAD, [&](int k) { return f.bat_amp[k]; });
  pair(220, 0x41, 0x42, [&](int k) { return f.bus_volts[k]; });
  pair(187, 0x52, 0x6B, [&](int k) { return e[static_cast<size_t>(k)].fuel_press_psi; });
  pair(185, 0x50, 0x69,
       [&](int k) { return e[static_cast<size_t>(k)].fuel_flow_kg_sec * litres_per_kg * m(ch_ff, k); });
  // Inches of mercury become pascals; the oil pressure below goes from psi to pascals.
  pair(169, 0x54, 0x6D, [&](int k) { return e[static_cast<size_t>(k)].MPR_in_hg * 3386.5308f * m(ch_mp, k); });
  pair(189, 0x58, 0x71, [&](int k) { return e[static_cast<size_t>(k)].oil_pressure_psi * 6895.0f * m(ch_oilp, k); });
  // The factor is 60 / (2 pi), so the field is taken as radians per second despite its name.
  pair(167, 0x5A, 0x73, [&](int k) { return e[static_cast<size_t>(k)].engine_speed_rpm * 9.549295f * m(ch_rpm, k); });
  pair(181, 0x55, 0x6E, [&](int k) { return e[static_cast<size_t>(k)].N1_percent; });
  pair(183, 0x56, 0x6F, [&](int k) { return e[static_cast<size_t>(k)].N2_percent; });
  pair(191, 0x59, 0x72, [&](int k) { return e[static_cast<size_t>(k)].oil_temperature_deg_C * m(ch_oilt, k); });
  const auto itt = [&](int k) { return e[static_cast<size_t>(k)].ITT_deg_C * m(ch_itt, k); };
  // The same temperature is sent under two identifier pairs.
  pair(171, 0x5B, 0x74, itt);
  pair(171, 0x53, 0x6C, itt);
  build_flt(n, 1, slow, 0xF0, kind_float, navi.gear_warning ? 15.0f : 5.0f);
  build_flt(n, 1, slow, 0x5C, kind_float, std::max(indi.suction_ratio[0], indi.suction_ratio[1]) * 3386.5308f);
  const int egt_ids[2] = {0x4A, 0x63}, cht_ids[2] = {0x44, 0x5D};
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < cylinders; ++c)
      build_flt(n, works(173 + k), slow, egt_ids[k] + c, kind_float,
                e[static_cast<size_t>(k)].EGT_deg_C * g[k * cylinders + c] * m(ch_egt, k, c));
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < cylinders; ++c)
      build_flt(n, works(175 + k), slow, cht_ids[k] + c, kind_float,
                e[static_cast<size_t>(k)].CHT_deg_C * g[k * cylinders + c] * m(ch_cht, k, c));
  const int gear_ids[3] = {0x86, 0x85, 0x87};
  for (int k = 0; k < 3; ++k) {
    const float deploy = v ? v->acf_gear_deploy[k] : 0.0f;
    // The fraction is cut off, so a leg reads 1 only when fully deployed; 0.99 still reads 0.
    build_flt(n, 1, slow, gear_ids[k], kind_byte, static_cast<float>(static_cast<int>(deploy) & 0xFF));
  }
  build_flt(n, 1, slow, 0x8B, kind_float, static_cast<float>(f.stallwarning));
  build_flt(n, 1, slow, 0x8F, kind_float,
            std::clamp(std::max(f.hydraulic_pressure_ratio, f.hydraulic_pressure_ratio2), 0.0f, 1.0f));
  // Trim from -1 to 1 is mapped to 0 to 1, with neutral at 0.5.
  build_flt(n, 1, slow, 0x11A, kind_float, std::clamp((f.elv_trim + 1.0f) * 0.5f, 0.0f, 1.0f));
  build_flt(n, 1, slow, 0x1C2, kind_float, std::clamp((f.ail_trim + 1.0f) * 0.5f, 0.0f, 1.0f));
  build_flt(n, 1, slow, 0x206, kind_float, oxygen_fraction() * 2000.0f * 6895.0f);
  const float s = std::sin(now * 0.35f);
  // The squared sine swings the pressure between 0.75 and 0.95 of 35 psi about every nine seconds.
  build_flt(n, 1, slow, 0x207, kind_float, (s * s * 0.2f + 0.75f) * 35.0f * 6895.0f);

  // Fuel quantities, by the preset's gauge layout, then by mass.
  const int fuel = works(215);
  const float L_max = f.fuel.m_fuel_max_tot(-1), R_max = f.fuel.m_fuel_max_tot(1);
  // A side without tank capacity reads 0 instead of dividing by zero.
  const float L = L_max > 0.0f ? f.fuel.m_fuel_now_tot(-1) / L_max : 0.0f;
  const float R = R_max > 0.0f ? f.fuel.m_fuel_now_tot(1) / R_max : 0.0f;
  // Layouts 0 to 2 go on to the mass-based pair after the switch, which uses 0x7A and 0x7F again;
  // layout 3 returns before it.
  switch (hard.g1000_acf_enum) {
    case 0:
    case 1: {
      const float full = hard.g1000_acf_enum == 1 ? 90.89002f : 132.4894f;
      build_flt(n, fuel, slow, 0x7A, kind_float, L * full);
      build_flt(n, fuel, slow, 0x7F, kind_float, R * full);
      break;
    }
    case 2: {
      const float tanks[3] = {119.114f, 139.216f, 37.9415f};
      // The tanks of a side share one fill level: half full gives 59.557, 69.608 and about 18.97.
      for (int k = 0; k < 3; ++k) build_flt(n, fuel, slow, 0x7A + k, kind_float, L * tanks[k]);
      for (int k = 0; k < 3; ++k) build_flt(n, fuel, slow, 0x7F + k, kind_float, R * tanks[k]);
      break;
    }
    case 3:
      build_flt(n, fuel, slow, 0x7A, kind_float, L * 193.056f);
      build_flt(n, fuel, slow, 0x7F, kind_float, R * 193.056f);
      return;
    default: break;
  }
  build_flt(n, fuel, slow, 0x7A, kind_float, f.fuel.m_fuel_now_tot(-1) * litres_per_kg);
  build_flt(n, fuel, slow, 0x7F, kind_float, f.fuel.m_fuel_now_tot(1) * litres_per_kg);
}
