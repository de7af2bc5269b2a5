/*
 * Fills the link's transponder, traffic, date, marker and status records and runs the timed
 * self-test voices and the tones. The functions that use flt[0] rely on the caller having checked
 * that flt is not empty. g1000_self_test advances the timer that g1000_traffic reads, so it
 * belongs before it in a frame. Speed crossings, test times and voices already played are
 * remembered between calls, and each self-test call adds one frame period, so it should run once
 * per frame.
 */
#include "hardware/g1000_upkeep.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/g1000_taws.h"
#include "hardware/g1000_wire.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "plugins/zvpm_host_calls.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "windows/warn.h"

namespace {

constexpr float kt_per_mps = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr float nm_per_m = 0.0005399568f;
// The full circle is 65536 steps in the 16-bit form and 2^32 in the 32-bit one, so 90 degrees is
// 16384 here.
constexpr float to_bam16 = 182.04445f;
constexpr float to_bam32 = 11930465.0f;
constexpr float deg_per_rad = 57.295776f;
constexpr float mode_c_knots = 30.0f;
constexpr int fail_sound_power = 492, fail_display_power = 493;
constexpr int slot_generator_hum = 78, slot_generator_click = 79;
constexpr int traffic_slots_at = 20, traffic_slot_bytes = 20;
constexpr int oil_pressure_low_item = 29;  // engine 1's

float old_v = 0.0f;

bool powered_failed(int n) { return flt[0].broken(1, n, 0) != 0; }

// Brings v into lo to lo + n - 1: wrap(-1, 0, 24) gives 23 and wrap(13, 1, 12) gives 1.
int wrap(int v, int lo, int n)
{
  while (v < lo) v += n;
  while (v >= lo + n) v -= n;
  return v;
}

void put_i32(unsigned char* p, float v) { g1000_put32(p, static_cast<std::uint32_t>(static_cast<std::int32_t>(v))); }
// A 16-bit binary angle or count: half a turn and more wrap round, as the
// units read them, rather than overflowing the signed field.
void put_i16(unsigned char* p, float v)
{
  g1000_put16(p, static_cast<unsigned>(static_cast<std::int32_t>(v)) & 0xFFFFu);
}

// One other aircraft as the traffic display shows it; whether it is close
// enough for the voice call.
bool traffic_slot(const flt_class& me, const flt_class& other, unsigned char* r)
{
  // Local z grows southward, hence the sign; atan2(east, north) then runs clockwise from north, so
  // a target due east gives 90.
  const double east = other.local_x - me.local_x, north = -(other.local_z - me.local_z);
  float bearing = static_cast<float>(std::atan2(east, north)) * deg_per_rad;
  if (bearing < 0.0f) bearing += 360.0f;
  const float dist_nm = static_cast<float>(std::sqrt(east * east + north * north)) * nm_per_m;
  const float rel_ft = (other.ele_mtr - me.ele_mtr) * ft_per_m;
  const float climb_fpm = other.local_vy * 196.85039f;
  // Hundreds of feet, cut toward zero, in a signed byte: 650 ft above gives 6 and 650 ft below
  // gives -6.
  r[0] = static_cast<unsigned char>(static_cast<std::int8_t>(static_cast<int>(rel_ft * 0.01f)));
  r[2] = climb_fpm > 500.0f ? 1 : climb_fpm < -500.0f ? 2 : 0;
  const float up = std::fabs(rel_ft);
  // 3 needs under 200 ft and 2 nm, 1 needs under 600 ft and 6 nm. A target 400 ft above at 0.5 nm
  // gets 1, yet still asks for the voice, whose limits are 800 ft and 1 nm.
  r[3] = up < 200.0f && dist_nm < 2.0f ? 3 : up < 600.0f && dist_nm < 6.0f ? 1 : 0;
  r[4] = r[5] = 1;
  put_i16(r + 8, bearing * to_bam16);
  put_i16(r + 10, dist_nm * 85.0f);
  put_i16(r + 14, other.psi * to_bam16);
  return up < 800.0f && dist_nm < 1.0f;
}

}  // namespace

void g1000_transponder()
{
  const flt_class& f = flt[0];
  const float v = f.groundspeed * kt_per_mps;
  unsigned char* st = g1000.xpdr_state;
  // The mode byte is written just at a crossing of 30 kt, so a value set elsewhere stands between
  // crossings. old_v starts at 0, so a first call already at speed counts as a crossing upward.
  if (old_v < mode_c_knots && v >= mode_c_knots) st[1] = 1;
  if (old_v >= mode_c_knots && v < mode_c_knots) st[1] = 3;
  old_v = v;
  st[0] = f.transponder_id ? 1 : 0;
  g1000_put32(st + 12, static_cast<std::uint32_t>(f.transponder_code));
  g1000_put16(g1000.xpdr_request + 12, static_cast<unsigned>(f.transponder_code));
  g1000_put16(g1000.xpdr_request + 14, 1200);
}

void g1000_self_test()
{
  const float dt = xtim.frame_period;
  const bool young = xtim.total_flight_time < 0.1f;
  const bool display_power = !powered_failed(fail_display_power);
  // A test whose condition drops restarts from zero and may speak again; while the condition
  // holds, its voice plays once.
  auto run = [&](int t, bool on) {
    if (on) {
      g1000.test_timer[t] += dt;
    } else {
      g1000.test_timer[t] = 0.0f;
      g1000.test_played[t] = 0;
    }
  };
  run(g1000_test_traffic, (display_power && g1000.terrain_test_request) || young);
  run(g1000_test_terrain, g1000.avionics_available != 0);
  run(g1000_test_auto, g1000.avionics_available != 0);
  struct call {
    int test;
    float at;
    const char* file;
  } calls[] = {{g1000_test_traffic, 5.0f, "TRAFFIC AVAIL.wav"},
               {g1000_test_terrain, 10.0f, "TAWS SYSTEM TEST OK.wav"},
               {g1000_test_auto, 15.0f, "AUTO TEST.wav"}};
  for (const call& c : calls) {
    if (g1000.test_timer[c.test] > 0.0f && g1000.test_timer[c.test] >= c.at && !g1000.test_played[c.test]) {
      g1000.test_played[c.test] = 1;
      g1000_soun_load_n_play(c.file);
    }
  }
  // The alerts wait until the terrain test has run 10 s, the moment its own voice is due.
  if (g1000.avionics_available && g1000.test_timer[g1000_test_terrain] >= 10.0f) do_G1000_taws();
}

void g1000_sounds()
{
  const bool power = !powered_failed(fail_sound_power);
  const float on = otto.disconnect_time > -999.0f && power ? 1.0f : 0.0f;
  soun.SOUND_set(sound_slot_autopilot_fail, on, on);
  const float hum = g1000.generator_audio && power ? 1.0f : 0.0f;
  soun.SOUND_set(slot_generator_hum, hum, hum);
  if (g1000.generator_click) {
    // Cleared before the power test, so a click asked for without power is lost, not played later.
    g1000.generator_click = 0;
    if (power) soun.SOUND_set(slot_generator_click, 1.0f, 1.0f);
  }
}

void g1000_traffic()
{
  const flt_class& me = flt[0];
  const int count = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  unsigned char* t = g1000.traffic;
  std::memset(t, 0, sizeof g1000.traffic);
  const float timer = g1000.test_timer[g1000_test_traffic];
  t[1] = static_cast<unsigned char>(count);
  if (timer > 0.0f && timer < 5.0f) t[2] = 5;
  else if (!powered_failed(fail_display_power) && g1000.terrain_test_request) t[2] = 0;
  else t[2] = xtim.total_flight_time < 0.1f ? 0 : 3;
  t[5] = 1;
  put_i32(t + 12, me.lat_deg * to_bam32);
  put_i32(t + 16, me.lon_deg * to_bam32);
  // Targets are listed only once the traffic test has reached 5 s; before that the record holds
  // just its header with the user's position.
  if (!(timer > 0.0f && timer >= 5.0f)) return;
  bool close = false;
  for (int n = 1; n < count; ++n) {
    // With 620 bytes the last slot that fits is n = 29, at 600 to 619; slot 0 is not filled and
    // stays zero.
    if (traffic_slots_at + traffic_slot_bytes * (n + 1) > static_cast<int>(sizeof g1000.traffic)) break;
    if (!flt_occupied(n)) continue;
    // The |= makes the call for each target, so slots go on being filled after a close one is
    // found; a short-circuit || would skip them.
    close |= traffic_slot(me, flt[static_cast<size_t>(n)], t + traffic_slots_at + traffic_slot_bytes * n);
  }
  if (close && xtim.real_tick[tick_2s]) g1000_soun_load_n_play("TRAFFIC.wav");
}

void g1000_date_time()
{
  float h = 0.0f, m = 0.0f, s = 0.0f;
  xtim_class::xtim_hrs_min_sec(xtim.local_time_sec, h, m, s);
  int month = 0, day = 0;
  xtim.current_month_day(month, day);
  const int hours = wrap(static_cast<int>(h) - 1, 0, 24), minutes = wrap(static_cast<int>(m) - 1, 0, 60);
  const int seconds = wrap(static_cast<int>(s) - 1, 0, 60);
  day = wrap(day, 1, 31);
  month = wrap(month + 1, 1, 12);
  unsigned char* d = g1000.date_time;
  std::memset(d, 0, sizeof g1000.date_time);
  d[3] = static_cast<unsigned char>(seconds << 2);
  // Minutes take bits 0 to 5, hours 6 to 10 and the day 11 to 15: 14:30 on the 5th gives 30 + 896
  // + 10240 = 11166.
  g1000_put16(d + 4, static_cast<unsigned>(minutes | (hours << 6) | (day << 11)));
  g1000_put16(d + 6, static_cast<unsigned>(month | ((xtim.cal_year + 2000) << 4)));
}

void g1000_marker_and_status()
{
  const flt_class& f = flt[0];
  unsigned char code = 0;
  // With several lit the last test wins, so marker 2 hides 1 and 0.
  if (navi.marker_lit[0]) code = 1;
  if (navi.marker_lit[1]) code = 2;
  if (navi.marker_lit[2]) code = 4;
  const unsigned char m600[4] = {0, 0, code, 1}, m701[4] = {0, code, 0, 0};
  std::memcpy(g1000.marker600, m600, 4);
  std::memcpy(g1000.marker701, m701, 4);
  const bool ice_all = f.anti_ice[flt_ice_all_on] != 0;
  unsigned char* st = g1000.status;
  st[0] = ice_all && !powered_failed(150) ? 1 : 0;
  st[1] = ice_all && !powered_failed(162) ? 1 : 0;
  st[2] = f.generator_on[0] == 2 ? 1 : 0;
  st[3] = f.generator_on[1] == 2 ? 1 : 0;
  st[4] = f.anti_ice[flt_ice_prop_heat_on] && !powered_failed(154) ? 1 : 0;
  st[5] = static_cast<unsigned char>(warn.items[oil_pressure_low_item] & 0xFF);
  st[6] = otto.heading_mode == 10 && otto.altitude_mode == 10 ? 1 : 0;
  st[7] = static_cast<unsigned char>(warn.items[warn_low_voltage] & 0xFF);
}
