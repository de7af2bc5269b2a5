#include "failures/fail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "failures/fail_catalogue.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "veh/veh.h"
#include "weapons/anim.h"

fail_class fail;

namespace {

constexpr float ft_per_m = 3.2808399f;
constexpr float kt_per_mps = 1.9438445f;
// The triggers are tried on every tenth-second tick, so a chance per tick
// is a rate per minute over this many ticks: a mean time of 60 minutes then
// means 60 minutes.
constexpr float ticks_per_minute = 600.0f;
constexpr float ticks_per_hour_after_two_draws = 10.0f;  // 3600 s x 10 ticks / (60 x 60)
constexpr float kias_band = 1.0f;
constexpr float agl_band_ft = 5.0f;

// A fresh uniform number in [0, 1).
float draw() { return static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0); }

// The connections a reset goes out on: the external visuals and cockpits,
// then the other machines of the network.
constexpr int reset_peers[] = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                               19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};

bool fires(const fail_class& fc, const failure_states& s, int i, float kias, float agl_ft)
{
  const auto u = static_cast<unsigned>(i);
  switch (s.state[u]) {
    case fail_state_working: {
      // The three draws always happen, whatever the switch says.
      const bool a = 60.0f * draw() <= 1.0f;
      const bool b = a && 60.0f * draw() <= 1.0f;
      const bool c = b && fc.real_MTBF_hours * ticks_per_hour_after_two_draws * draw() <= 1.0f;
      return c && fc.use_MTBF != 0;
    }
    case fail_mode_mean_time: return draw() * ticks_per_minute * s.fail_mean_min[u] < 1.0f;
    case fail_mode_exact_time: return s.fail_left_min[u] < 0.0f;
    case fail_mode_at_speed: return std::fabs(kias - s.fail_kias[u]) < kias_band;
    case fail_mode_at_altitude: return std::fabs(agl_ft - s.fail_agl_ft[u]) < agl_band_ft;
    case fail_mode_on_command: return fc.fail_now_hit != 0;
    default: return false;
  }
}

}  // namespace

float fail_kias_now(const flt_class& f) { return f.true_airspeed * std::sqrt(std::max(f.sigma, 0.0f)) * kt_per_mps; }

void fail_class::fail_per_frame(int slot)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  failure_states& s = f.fail;
  for (int i = 0; i < fail_count; ++i)
    if (s.state[static_cast<unsigned>(i)] == fail_mode_exact_time)
      s.fail_left_min[static_cast<unsigned>(i)] -= xtim.frame_period / 60.0f;

  if (xtim.sim_tick[tick_0_1s] == 0) return;
  const float kias = fail_kias_now(f);
  const float agl_ft = f.y_agl * ft_per_m;
  for (int i = 0; i < fail_count; ++i) {
    if (i >= fail_first_part && i <= fail_last_part) continue;  // parts fail only when set inoperative
    if (f.veh_link != nullptr && f.veh_link->can_break(i) == 0) continue;
    if (fires(*this, s, i, kias, agl_ft)) s.state[static_cast<unsigned>(i)] = fail_state_failed;
  }
  fail_now_hit = 0;
}

void fail_class::fail_reset(int slot, int full)
{
  fail_reset_here(slot, full);
  if (slot != 0) return;  // only the user's aircraft is shared
  for (int c : reset_peers) inet.inet_send("RESE", nullptr, 0, c);
}

void fail_class::fail_reset_here(int slot, int full)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  f.destroyed_by_weapon = 0;
  if (f.veh_link != nullptr) {
    const int batteries = std::min(f.veh_link->acf_num_batteries, 8);
    for (int b = 0; b < batteries; ++b) f.battery_voltage_actual_volts[b] = f.veh_link->acf_nom_bat_volt;
  }
  for (flt_gear_class& g : f.gear) g.tire_drag_dis = 0.0f;

  failure_states& s = f.fail;
  if (full != 0) {
    s = failure_states{};
  } else {
    for (int& mode : s.state)
      if (mode == fail_state_failed) mode = fail_state_working;
  }
  if (slot != 0) return;
  // The navaids and the hail marks belong to the user's world.
  for (vec_nav_struct& n : vec_nav) n.failed = false;
  ligt.reset_hail();
  anim.strike_reset();
}
