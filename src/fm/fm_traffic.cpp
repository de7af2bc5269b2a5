// What the user's aircraft hears from outside: the traffic alert with the
// traffic tables, the ATIS of a tuned airport, the landing-signal officer's
// calls, the microburst event and the marker beacons.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "apt/apt_tables.h"
#include "atc/aitc.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "fm/fm_sound_slots.h"
#include "fm/fm_user_pass_memory.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr float nm_per_m = 0.0005399568f;
constexpr float traffic_alt_ft = 200.0f;
constexpr float traffic_dist_nm = 2.0f;
constexpr int fail_microburst = 19;
constexpr int fail_com1 = 56;
constexpr int fail_com2 = 57;
// These index audio_selection only; the matching index into com_freq is worked out separately in
// atis_call.
constexpr int audio_com1 = 4;  // places of navi_class::audio_selection
constexpr int audio_com2 = 5;

// The values index over_marker, marker_lit and the local lit and slots arrays, so they must stay 0
// to 2 without gaps.
enum marker : int { outer = 0, middle = 1, inner = 2 };

float heading_from_quat(const float q[4])
{
  float psi = 0.0f, theta = 0.0f, phi = 0.0f;
  fm_euler_from_quat(q, &psi, &theta, &phi);
  return psi;
}

// A uniform draw in 0..1 from the process-wide generator (main thread only).
float rand_ratio() { return static_cast<float>(std::rand()) / 2147483648.0f; }

}  // namespace

// Fills the bearing, distance and altitude tables in degrees and metres, then sounds the alert on
// the change from no threat to threat. Slot 0 is never examined, and a skipped slot keeps its
// earlier table values.
void flt_class::traffic_alert()
{
  const int handled = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  const float heading = heading_from_quat(q);
  bool threat = false;
  for (int p = 1; p < handled; ++p) {
    const flt_class& other = flt[static_cast<std::size_t>(p)];
    if (other.update_type == flt_kind_empty || other.destroyed_by_weapon != 0) continue;
    const double dx = other.local_x - local_x;
    const double dz = other.local_z - local_z;
    // Local z grows southward, so -dz points north and atan2 gives a true bearing. One turn of
    // correction is enough: -170 minus a heading of 100 is -270, which becomes 90.
    float bearing = static_cast<float>(std::atan2(dx, -dz)) * fm_rad_to_deg - heading;
    if (bearing > 180.0f) bearing -= 360.0f;
    if (bearing < -180.0f) bearing += 360.0f;
    const float dist = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    const float alt = other.ele_mtr - ele_mtr;
    navi.tcas_bearing[p] = bearing;
    navi.tcas_dist[p] = dist;
    navi.tcas_alt[p] = alt;
    // The ground test holds back only the alert; the tables are filled on the ground too.
    if (std::fabs(alt) * ft_per_m < traffic_alt_ft && dist * nm_per_m < traffic_dist_nm && onground_any == 0)
      threat = true;
  }
  if (threat && user_pass.o_tcas_alert == 0) fm_play(snd_tcas);
  user_pass.o_tcas_alert = threat ? 1 : 0;
}

// Works only on the one-second tick. COM2 is taken before COM1, and a failed radio counts as not
// selected.
void flt_class::atis_call()
{
  if (veh_link->acf_has_com_radios == 0 || xtim.sim_tick[tick_1s] == 0) return;
  int radio = -1;
  if (navi.audio_selection[audio_com2] != 0 && !broken(1, fail_com2, 0))
    radio = 1;
  else if (navi.audio_selection[audio_com1] != 0 && !broken(1, fail_com1, 0))
    radio = 0;
  int chosen = -1;
  if (radio >= 0) {
    const int freq = com_freq[2 * radio];
    // A frequency of 0 matches nothing. The loop has no break, so the last matching airport in the
    // list wins.
    if (freq != 0)
      for (const std::int32_t a : apt_lcl_to_wrl)
        if (a >= 0 && static_cast<std::size_t>(a) < vec_apt.size() && vec_apt[static_cast<std::size_t>(a)].atis_freq == freq)
          chosen = a;
  }
  const float now = xtim.network_time_sec;
  if (chosen >= 0 && now > soun.speech_busy_until) aitc.respond_ATIS(chosen);
  // Compares with the previous check, so apt_wrl_prev may be overwritten only after this line.
  // Speech is cut when a chosen airport is lost, not when another replaces it.
  if (chosen < 0 && user_pass.apt_wrl_prev != -1 && soun.speech_busy_until > now) soun.SPEECH_stopstring();
  user_pass.apt_wrl_prev = chosen;
}

void flt_class::lso_call()
{
  if (xtim.sim_tick[tick_5s] != 0 && ren.carrier_ops != 0) aitc.respond_LSO();
}

// Starts one microburst when the failure appears. shear_fail stays set while the failure lasts, so
// a finished burst cannot start again until the failure has cleared.
void flt_class::microburst_trigger()
{
  const float now = xtim.total_running_time;
  if (wind.microburst_active == 0) {
    const bool failed = broken(1, fail_microburst, 0);
    if (user_pass.shear_fail == 0 && failed) {
      user_pass.shear_fail = 1;
      wind.microburst_start = now;
      wind.microburst_active = 1;
      // The burst's direction is the one its air first moves toward. Opposite to the heading, it
      // gives a headwind in the first half and a tailwind in the second.
      wind.microburst_dir = heading_from_quat(q) + 180.0f;
      const float r1 = rand_ratio();
      const float r2 = rand_ratio();
      const float r3 = rand_ratio();
      // The burst lasts 15 to 30 seconds, with 40 to 60 knots across and 1000 to 2000 feet per
      // minute downward, both stored in metres per second.
      wind.microburst_end = now + 15.0f + 15.0f * r1;
      wind.microburst_hor_amp = (40.0f + 20.0f * r2) * 0.5144445f;
      wind.microburst_ver_amp = (-1000.0f - 1000.0f * r3) * 0.00508f;
      const veh_class& v = *veh_link;
      if ((v.acf_warn_airliner != 0 || v.acf_warn_fighter != 0) && soun.warn_bb != 0) fm_play(snd_windshear);
    } else {
      user_pass.shear_fail = failed ? 1 : 0;
    }
  }
  if (wind.microburst_active != 0 && now > wind.microburst_end) wind.microburst_active = 0;
}

void flt_class::marker_beacons()
{
  // Splits time into tenths of a second and repeats every nine, a pattern of 0.9 s. The outer
  // marker is dark in one step, the inner in three, and the middle shows a short then a long
  // flash.
  const long k = std::lround(static_cast<double>(xtim.total_running_time) * 10.0) % 9;
  bool lit[3] = {false, false, false};
  int middle_slot = snd_middle_dot;
  if (k >= 0) {
    lit[outer] = navi.over_marker[outer] != 0 && k != 4;
    if (navi.over_marker[middle] != 0) {
      lit[middle] = k <= 1 || (k >= 3 && k <= 7);
      if (k >= 3) middle_slot = snd_middle_dash;
    }
    lit[inner] = navi.over_marker[inner] != 0 && k != 2 && k != 5 && k != 8;
  }
  const bool audio = navi.audio_marker_enabled != 0 && navi.marker_audio_working != 0;
  const int slots[3] = {snd_outer_marker, middle_slot, snd_inner_marker};
  for (int m = outer; m <= inner; ++m) {
    // The sound starts only as the lamp goes from dark to lit, so marker_lit must be updated after
    // this test.
    if (lit[m] && navi.marker_lit[m] == 0 && audio) fm_play(slots[m]);
    navi.marker_lit[m] = lit[m] ? 1 : 0;
  }
}
