// The user-aircraft pass: the last step of the flight-model frame for the
// user's aircraft, run once per frame on the main thread after every
// aircraft's position pass. It turns the new state into what only the user
// experiences: cockpit sounds and alerts, radio calls, control forces, tow
// and winch lines, overstress, crashes and the release of launch holds.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_mors.h"
#include "fm/fm_sound_slots.h"
#include "fm/fm_user_pass_memory.h"
#include "net/inet.h"
#include "shell/alerts.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr int fail_avionics_overhead = 493;
constexpr float gear_sound_after_sec = 1.0f;
constexpr float splash_repeat_sec = 1.5f;
constexpr float mistrim_deg = 2.0f;
constexpr float mistrim_sec = 10.0f;
constexpr float settle_time_sec = 5.0f;
constexpr int ah_source_ahrs = 10;  // then the electric and the vacuum gyro

// Sounds that must not go on while the avionics are unpowered.
constexpr int unpowered_stops[] = {snd_sink_rate, snd_stall_horn, snd_tcas,    snd_te_climb,
                                   snd_te_descend, snd_transonic, snd_windshear};

// The alerts of the powered avionics after the warnings and the Morse
// identifier, in the order they run.
using alert_stage = void (flt_class::*)();
constexpr alert_stage powered_alerts[] = {
    &flt_class::traffic_alert,          &flt_class::atis_call,
    &flt_class::lso_call,               &flt_class::height_callouts,
    &flt_class::decision_height_callout, &flt_class::te_variometer,
    &flt_class::gear_warning,           &flt_class::stall_and_gear_voice_and_horns,
    &flt_class::rotor_speed_alert,      &flt_class::fire_bell,
    &flt_class::missile_lock,           &flt_class::ground_proximity_eval,
    &flt_class::autopilot_disconnect_tone, &flt_class::altitude_alerter,
    &flt_class::microburst_trigger,     &flt_class::transonic_alert,
    &flt_class::marker_beacons,         &flt_class::glideslope_alert,
};

void frame_guard()
{
  if (xtim.frame_count == user_pass.i)
    __MACIBM_alert(0, "Called vis effects twice in one frame!",
                   "We do not want shadows, reflections, etc etc etc of this stuff!", "", "", t_crash,
                   "OOPS_cpp/xtim", 86);
  user_pass.i = xtim.frame_count;
}

void gear_motion_sound(const veh_class& v)
{
  const int n = std::min(static_cast<int>(v.gear.size()), user_pass_gears);
  int in_transit = 0;
  for (int g = 0; g < n; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type != 0 && !(gr.dep_rat == user_pass.old_dep_rat[g])) in_transit = 1;
  }
  if (in_transit != 0 && user_pass.old_gear_in_transit == 0 && xtim.total_flight_time > gear_sound_after_sec)
    fm_play(snd_gear);
  for (int g = 0; g < n; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type != 0) user_pass.old_dep_rat[g] = gr.dep_rat;
  }
  user_pass.old_gear_in_transit = in_transit;
}

void water_splash(const flt_class& f)
{
  const float now = xtim.total_running_time;
  if (f.onground_any == 0 || yter.wheels_are_wet(yter_checker_acf + f.slot) == 0 ||
      !(now - user_pass.time_last_play > splash_repeat_sec))
    return;
  user_pass.time_last_play = now;
  soun.SOUND_set(snd_splash, std::clamp(f.groundspeed * 0.05f, 0.0f, 1.0f),
                 std::clamp(f.groundspeed * 0.02f, 0.0f, 1.0f));
}

bool force_feedback_designed(const veh_class& v)
{
  return v.acf_frc_ptch_ias > 0.0f && v.acf_frc_roll_ias > 0.0f && v.acf_frc_hdng_ias > 0.0f;
}

}  // namespace

void flt_class::cockpit_audio()
{
  if (!broken(1, fail_avionics_overhead, 0)) {
    if (inet.override_annunciators == 0) warn.warn_per_frame();
    mors.mors_per_frame();
    for (alert_stage stage : powered_alerts) (this->*stage)();
    return;
  }
  for (int& lit : navi.marker_lit) lit = 0;
  if (soun.speech_busy_until > xtim.network_time_sec) soun.SPEECH_stopstring();
  for (int s : unpowered_stops)
    if (soun.SOUND_in_prog(s) != 0) soun.SOUND_stop_one(s);
}

void flt_class::autopilot_mistrim()
{
  const int source = veh_link->acf_otto_ah_source_type - ah_source_ahrs;
  float shown_pitch = 0.0f;
  if (source >= 0 && source <= 2) {
    const int side = otto.autopilot_source == 1 ? 1 : 0;
    shown_pitch = indi.attitude[2 * source + side][1];
  }
  if (std::fabs(otto.flight_director_pitch - shown_pitch) > mistrim_deg)
    user_pass.mistrim_dur += xtim.frame_period;
  else
    user_pass.mistrim_dur = 0.0f;
  otto.mistrim = servos_engaged() != 0 && user_pass.mistrim_dur > mistrim_sec ? 1 : 0;
}

void flt_class::update_pos_thread_p_0()
{
  frame_guard();
  const veh_class& v = *veh_link;
  gear_motion_sound(v);
  water_splash(*this);
  cockpit_audio();
  autopilot_mistrim();
  if (force_feedback_designed(v)) control_force_feedback();
  tow_and_winch_line();
  if (xtim.total_flight_time > settle_time_sec) structural_overstress();
  crash_check();
  launch_release();
}
