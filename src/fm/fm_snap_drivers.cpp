/*
 * Moves aircraft whose motion does not come from the physics here but from a plug-in, the network
 * or a recording. Each update method is one step of such a driver. The network and replay steps
 * finish in update_from_snap, while the plug-in step refreshes trig, ground height, carried
 * weapons and lights itself. Replay keeps last_replay_time between calls, and only slot 0 uses it.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cmnd/cmnd.h"
#include "cmnd/replay_commands.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/shot_struct.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr int carried_weapon_stations = 24;
float last_replay_time = 0.0f;

// Must run again whenever the angles change, or the stored sines and cosines no longer match them.
void keep_attitude_trig(flt_class& f)
{
  f.cp = std::cos(f.theta * fm_deg_to_rad);
  f.sp = std::sin(f.theta * fm_deg_to_rad);
  f.ch = std::cos(f.psi * fm_deg_to_rad);
  f.sh = std::sin(f.psi * fm_deg_to_rad);
  f.cr = std::cos(f.phi * fm_deg_to_rad);
  f.sr = std::sin(f.phi * fm_deg_to_rad);
}

bool on_board(const wpn_class& w) { return w.carried(); }

// Recorded sounds and speech between two replay times, either order.
void play_replay_events(const snap_class& s, float t0, float t1)
{
  const float lo = std::min(t0, t1), hi = std::max(t0, t1);
  for (const snap_event& e : s.sounds)
    if (e.time >= lo && e.time <= hi) soun.soun_load_n_play(e.text, 1.0f, 1.0f);
  for (const snap_event& e : s.speech)
    if (e.time >= lo && e.time <= hi) soun.SPEECH_speakstring(e.text, 1);
}

}  // namespace

void flt_class::update_with_plugin()
{
  keep_attitude_trig(*this);
  if (is_user_acf && !ren.override_groundplane)
    y_ground = yter.ret_ter_y_full(local_x, local_y, local_z, yter_checker_acf, ren.plugin_ground_center,
                                   ren.plugin_ground_slope_normal, ren.plugin_ground_terrain_velocity);
  else
    y_ground = yter.ret_ter_y_full(local_x, local_y, local_z, yter_checker_acf + slot);
  // Height above the resting position: local_y 102 over ground at 100 with a resting height of 2
  // gives 0.
  y_agl = static_cast<float>(local_y) - (veh_link ? veh_link->acf_h_eqlbm : 0.0f) - y_ground;

  if (veh_link) {
    const int stations = std::min(carried_weapon_stations, static_cast<int>(veh_link->wpn.size()));
    for (int w = 0; w < stations; ++w) {
      wpn_class& x = veh_link->wpn[static_cast<std::size_t>(w)];
      if (on_board(x)) x.attach_wpn(slot, w);
    }
  }

  update_defs(1);

  // Lights take their switch values at once, with no ramp.
  for (int i = 0; i < 16; ++i) landing_lights_brightness_ratio[i] = landing_lights_switch[i];
  for (int i = 0; i < 64; ++i) generic_lights_brightness_ratio[i] = generic_lights_switch[i];
  nav_light = static_cast<float>(navigation_lights_on);
  strobe_after = strobe_lights_on;
  beacon_after = beacon_lights_on;
  taxi_light = static_cast<float>(taxi_light_on);
  spot_light = static_cast<float>(spot_light_on);
}

void flt_class::update_with_net()
{
  const float dt = xtim.frame_period;
  const float g = xtim.ground_speed;
  // Time compression may speed up a remote aircraft's climb, never slow it.
  local_x += static_cast<double>(local_vx * dt * g);
  // At ground_speed 4 all three axes move four times as far; at 0.5, x and z move half as far
  // while y still makes the full step.
  local_y += static_cast<double>(local_vy * dt * std::max(g, 1.0f));
  local_z += static_cast<double>(local_vz * dt * g);

  // The quaternion is turned first and the angles are read back from it, so the two agree.
  // ground_speed does not scale the turn.
  fm_quat_step_rates(q, Prad, Qrad, Rrad, dt);
  fm_euler_from_quat(q, &psi, &theta, &phi);

  update_from_snap();
}

void flt_class::update_with_replay()
{
  if (slot < 0 || slot >= snap_slots) return;
  snap_class& s = snap[static_cast<std::size_t>(slot)];
  const float t = xtim.total_running_time;

  bool applied = false;
  const int i = s.snap_for_time(t);
  // Blending needs a following record, so the last one does not count as a match.
  if (i >= 0 && i < s.size() - 1) {
    const float r = s.snap_time_ratio(t, i);
    shot_struct a;
    s.snap_get(i, a);
    // b starts as a copy of a, so at ratio 0 the second fetch can be skipped and the blend still
    // has two valid ends.
    shot_struct b = a;
    if (r > 0.0f) s.snap_get(i + 1, b);
    s.snap_recall(slot, a, b, r, 0);
    applied = true;
  }

  // Only slot 0 goes on to play sounds, move the clock and pause; otherwise every replayed
  // aircraft would do so again.
  if (slot != 0) {
    update_from_snap();
    return;
  }

  if (mnw.replay_state == cmnd_rep_play_sfwd || mnw.replay_state == cmnd_rep_play_rfwd)
    play_replay_events(s, last_replay_time, t);
  // Kept up in every replay state, so that when play resumes it does not sound the events of a
  // stretch passed over in another state.
  last_replay_time = t;

  const float lo = s.snap_lo_time(), hi = s.snap_hi_time();
  // clamp needs lo no greater than hi, and an empty span leaves the clock alone. The records above
  // were applied for the old t, so a moved clock shows from the next call.
  if (hi > lo) {
    if (mnw.replay_state == cmnd_rep_begin) xtim.total_running_time = lo;
    if (mnw.replay_state == cmnd_rep_end) xtim.total_running_time = hi;
    xtim.total_running_time = std::clamp(xtim.total_running_time, lo, hi);
  }
  // At either end of the recording the replay stops by itself.
  if (!applied) cmnd.app_press_one(cmnd_rep_pause);

  update_from_snap();
}
