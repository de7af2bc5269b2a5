// Aural alerts and voice callouts of the user's aircraft: height callouts,
// ground proximity, decision height, the total-energy variometer, gear and
// stall warnings, rotor speed, fire bell, missile lock, autopilot
// disconnect, the altitude alerter, transonic and glideslope alerts.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "fm/fm_sound_slots.h"
#include "fm/fm_user_pass_memory.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "veh/veh.h"

namespace {

constexpr float ft_per_m = 3.28084f;
constexpr float fpm_per_ms = 196.85039f;
constexpr float ms_per_kt = 0.5144445f;
constexpr float g0 = 9.79828f;
constexpr int fail_gear_warning = 55;
constexpr int fail_autopilot_servos = 112;
constexpr int nav_type_localizer = 10;
constexpr int otto_alt_hold = 6;
constexpr int weapons_visited = 24;  // the last weapon slot is never looked at

// The callout heights, highest first, with their sounds and remembered flags.
struct callout {
  float feet;
  int slot;
  int user_pass_memory::*below;
};
constexpr callout callouts[] = {
    {1000.0f, snd_1000ft, &user_pass_memory::o_blo_1000}, {500.0f, snd_500ft, &user_pass_memory::o_blo_500},
    {400.0f, snd_400ft, &user_pass_memory::o_blo_400},    {300.0f, snd_300ft, &user_pass_memory::o_blo_300},
    {200.0f, snd_200ft, &user_pass_memory::o_blo_200},    {100.0f, snd_100ft, &user_pass_memory::o_blo_100},
    {50.0f, snd_50ft, &user_pass_memory::o_blo_50},       {40.0f, snd_40ft, &user_pass_memory::o_blo_40},
    {30.0f, snd_30ft, &user_pass_memory::o_blo_30},       {20.0f, snd_20ft, &user_pass_memory::o_blo_20},
    {10.0f, snd_10ft, &user_pass_memory::o_blo_10},
};

// Altitude alerter rules: the difference to the selected altitude moved
// from one band into the other.
struct alt_rule {
  int veh_fields_aircraft::*enabled;
  float prev_lo, prev_hi, now_lo, now_hi;
};
constexpr alt_rule alt_rules[] = {
    {&veh_fields_aircraft::acf_warn_alt_app_1000, 1000.0f, 1010.0f, 990.0f, 1000.0f},
    {&veh_fields_aircraft::acf_warn_alt_dep_1000, 990.0f, 1000.0f, 1000.0f, 1010.0f},
    {&veh_fields_aircraft::acf_warn_alt_app_300, 300.0f, 310.0f, 290.0f, 300.0f},
    {&veh_fields_aircraft::acf_warn_alt_dep_300, 290.0f, 300.0f, 300.0f, 310.0f},
    {&veh_fields_aircraft::acf_warn_alt_app_200, 200.0f, 210.0f, 190.0f, 200.0f},
    {&veh_fields_aircraft::acf_warn_alt_dep_200, 190.0f, 200.0f, 200.0f, 210.0f},
    {&veh_fields_aircraft::acf_warn_alt_app_100, 100.0f, 110.0f, 90.0f, 100.0f},
    {&veh_fields_aircraft::acf_warn_alt_dep_100, 90.0f, 100.0f, 100.0f, 110.0f},
};

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

bool has_voice_warnings(const veh_class& v) { return v.acf_warn_airliner != 0 || v.acf_warn_fighter != 0; }

// Clamping keeps loops that index the per-engine arrays inside them, and a negative count becomes
// none.
int engines(const veh_class& v) { return std::clamp(v.acf_num_engn, 0, flt_engines); }

int gears(const veh_class& v) { return std::min(static_cast<int>(v.gear.size()), flt_gears); }

float radio_height_ft(const flt_class& f) { return f.y_agl * ft_per_m; }

}  // namespace

int flt_class::servos_engaged()
{
  // Holding the servos off gives 0 just as a servo failure does, so a caller that must tell them
  // apart checks servos_held_off itself.
  return otto.autopilot_mode >= 2 && !broken(1, fail_autopilot_servos, 0) && otto.servos_held_off == 0;
}

void flt_class::height_callouts()
{
  const veh_class& v = *veh_link;
  // Taking off acf_h_eqlbm puts zero at that value of y_agl; radio_height_ft() leaves it in, so
  // the two heights differ.
  const float h_c = (y_agl - v.acf_h_eqlbm) * ft_per_m;
  if (onground_all == 0 && soun.warn_bb != 0) {
    if (has_voice_warnings(v)) {
      // These flags come from ground_proximity_eval(), which renews them on two-second ticks; the
      // chain starts one sound at most per call.
      if (navi.gpws_pull_up != 0)
        fm_play_unless_playing(snd_pull_up);
      else if (navi.gpws_sink_rate != 0)
        fm_play_unless_playing(snd_sink_rate);
      else if (navi.gpws_too_low_gear != 0)
        fm_play_unless_playing(snd_too_low_gear);
      // A height is called on the pass that crosses it downward: going from 520 to 480 ft the 500
      // flag is still 0, so the sound plays. The flag then blocks repeats until a climb to 500 ft
      // or more clears it.
      for (const callout& c : callouts)
        if (h_c < c.feet && user_pass.*c.below == 0) fm_play(c.slot);
    } else if (v.acf_warn_verbal_500_agl != 0) {
      if (h_c < 500.0f && user_pass.o_blo_500 == 0) fm_play(snd_500ft);
    }
  }
  // Must follow the tests above, and runs even while callouts are off; otherwise heights passed in
  // silence would be called out together later.
  for (const callout& c : callouts) user_pass.*c.below = h_c < c.feet ? 1 : 0;
}

void flt_class::decision_height_callout()
{
  const veh_class& v = *veh_link;
  if (v.acf_has_radio_alt_callout == 0 || !(navi.radio_altimeter_minimum > 1.0f)) return;
  const float h = radio_height_ft(*this);
  // The advance makes the call early: a minimum of 200 with an advance of 80 triggers below 280
  // ft.
  const float t = navi.radio_altimeter_minimum + v.acf_radio_alt_callout_advance;
  if (user_pass.below_dh == 0 && h < t) fm_play(snd_minimums);
  user_pass.below_dh = h < t ? 1 : 0;
}

void flt_class::te_variometer()
{
  const float v_ms = indicated_airspeed * ms_per_kt;
  // Energy per kilogram, kinetic plus potential, so trading speed for height leaves it unchanged
  // and only a net gain or loss shows.
  const float e = 0.5f * v_ms * v_ms + ele_mtr * g0;
  const float dt = xtim.total_running_time - user_pass.t_o;
  // When time has hardly moved the previous rate is kept, which avoids dividing by zero.
  if (std::fabs(dt) > 0.001f) user_pass.del = (e - user_pass.e_o) / dt;
  // Dividing by g0 turns the energy rate into an equivalent climb: 9.79828 per second is 1 m/s, or
  // about 197 fpm.
  indi.total_energy_fpm = user_pass.del / g0 * fpm_per_ms;
  user_pass.t_o = xtim.total_running_time;
  user_pass.e_o = e;
  if (xtim.sim_tick[tick_0_1s] == 0) return;

  const float reading = indi.total_energy_fpm;
  float climb = std::clamp(reading / 600.0f, 0.0f, 2.0f);
  float descent = 0.0f;
  switch (veh_link->acf_vario_type) {
    case 735: descent = std::clamp(reading / -600.0f, 0.0f, 2.0f); break;
    // This type shifts the scale by one: 0 at -600 fpm or less, 1 at zero, 2 from 600 fpm up.
    case 736: descent = std::clamp(reading / 600.0f + 1.0f, 0.0f, 2.0f); break;
    default: break;
  }
  const bool audio = navi.total_energy_audio_on != 0;
  if (climb < 0.01f || !audio) climb = 0.0f;
  if (descent < 0.01f || !audio) descent = 0.0f;
  soun.SOUND_set(snd_te_climb, climb, climb);
  soun.SOUND_set(snd_te_descend, descent, descent);
}

void flt_class::gear_warning()
{
  const veh_class& v = *veh_link;
  // Flaps past the limit or a single engine throttled back is enough; a throttle of 0.1 is
  // compared as 10 percent.
  bool power_or_flap = flaprqst > v.acf_gear_warn_above_flap_rat;
  for (int e = 0; e < engines(v); ++e)
    if (engn[static_cast<unsigned>(e)].thro * 100.0f < v.acf_gear_warn_below_thro_pct) power_or_flap = true;
  const bool condition = gear_handle_down == 0 && v.acf_gear_retract != 0 &&
                         (v.acf_warn_gear != 0 || v.acf_warn_verbal_gear != 0) &&
                         indicated_airspeed < v.acf_gear_warn_below_kias && !broken(1, fail_gear_warning, 0) &&
                         power_or_flap;
  if (!condition) {
    // Re-arms the warning. If gear_audio_working is set to anything but 1 while the condition
    // lasts, the warning stays off until the condition ends and this line restores it.
    navi.gear_audio_working = 1;
    navi.gear_warning = 0;
    return;
  }
  navi.gear_warning = navi.gear_audio_working == 1 ? 1 : 0;
}

void flt_class::stall_and_gear_voice_and_horns()
{
  const veh_class& v = *veh_link;
  if (xtim.sim_tick[tick_1s] != 0 && stallwarning != 0 && v.acf_warn_verbal_stall != 0)
    soun.SPEECH_speakstring("STALL!", 0);
  if (xtim.sim_tick[tick_2s] != 0 && navi.gear_warning != 0 && v.acf_warn_verbal_gear != 0)
    soun.SPEECH_speakstring("LANDING GEAR!", 0);
  if (v.acf_warn_stall != 0 && v.acf_warn_verbal_stall == 0) fm_play_if(snd_stall_horn, stallwarning != 0);
  // Needs no test of acf_warn_gear, because gear_warning() has already required one of the two
  // gear options.
  if (v.acf_warn_verbal_gear == 0) fm_play_if(snd_gear_horn, navi.gear_warning != 0);
}

void flt_class::rotor_speed_alert()
{
  if (xtim.sim_tick[tick_0_1s] == 0) return;
  const veh_class& v = *veh_link;
  const int k = v.acf_collective_en;
  // The value indexes both the engine array and the propeller list, so it must fit both; if not,
  // the rotor warnings keep their last values.
  if (k < 0 || k >= flt_engines || static_cast<std::size_t>(k) >= v.prop.size()) return;
  const flt_engn_class& e = engn[static_cast<unsigned>(k)];
  const float prop_speed = e.point_tacrad;
  // Low speed counts only with the pitch more than 1 degree above its minimum, so a rotor turning
  // slowly at flat pitch raises no warning. With a green-arc minimum of 40 the limit is 39.6.
  const bool lo = e.point_pitch_deg > v.prop[static_cast<unsigned>(k)].min_pitch + 1.0f &&
                  prop_speed < 0.99f * v.acf_RSC_mingreen_PROP;
  const bool hi = prop_speed > 1.01f * v.acf_RSC_redline_PROP;
  navi.lo_rotor_warning = lo ? 1 : 0;
  navi.hi_rotor_warning = hi ? 1 : 0;
  const bool sound = (v.acf_warn_lorot_EQ != 0 && lo) || (v.acf_warn_hirot_EQ != 0 && hi);
  soun.SOUND_set(snd_lo_rotor, 1.0f, sound ? 1.0f : 0.0f);
}

void flt_class::fire_bell()
{
  const veh_class& v = *veh_link;
  bool fire = false;
  for (int e = 0; e < engines(v); ++e)
    if (warn.engine_fire[e] != 0) fire = true;
  if (fire) {
    fm_play_if(snd_fire_bell, fire_bell_silenced == 0);
    return;
  }
  fm_silence(snd_fire_bell);
  // Silencing lasts as long as any engine burns and ends here, so that the next fire rings again.
  fire_bell_silenced = 0;
}

void flt_class::missile_lock()
{
  const int handled = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  bool locked = false;
  // Starts at 1 because slot 0 is the user's own aircraft, the one target_index 0 refers to below.
  for (int p = 1; p < handled && !locked; ++p) {
    const flt_class& other = flt[static_cast<std::size_t>(p)];
    if (other.update_type == flt_kind_empty || other.veh_link == nullptr) continue;
    const auto& weapons = other.veh_link->wpn;
    const int n = std::min(static_cast<int>(weapons.size()), weapons_visited);
    for (int w = 0; w < n; ++w) {
      const wpn_class& x = weapons[static_cast<std::size_t>(w)];
      if (x.exists != 0 && x.free_flyer != 0 && x.fired != 0 && x.target_index == 0) locked = true;
    }
  }
  fm_play_if(snd_radar_lock, locked);
}

void flt_class::ground_proximity_eval()
{
  if (xtim.sim_tick[tick_2s] == 0) return;
  // Cleared ahead of the early return, so that a warning does not linger after a climb above 2500
  // ft.
  navi.gpws_pull_up = navi.gpws_sink_rate = navi.gpws_too_low_gear = 0;
  const veh_class& v = *veh_link;
  const float h = radio_height_ft(*this);
  if (!has_voice_warnings(v) || soun.warn_bb == 0 || !(h < 2500.0f)) return;
  const float w = local_vy * fpm_per_ms;
  const bool fighter = v.acf_warn_fighter != 0;
  // Limits in fpm that loosen with height. Without the fighter option, 500 ft gives pull up beyond
  // a 2600 fpm descent and sink rate beyond 1800; at zero height they are 1500 and 1000.
  const float pull = fighter ? -5.5f * h - 1500.0f : -2.2f * h - 1500.0f;
  const float sink = fighter ? -4.0f * h - 1000.0f : -1.6f * h - 1000.0f;
  bool gear_down = true;
  for (int g = 0; g < gears(v); ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    // Gear of type 0 is skipped, so an aircraft without any other counts as gear down and gets no
    // gear warning.
    if (gr.gear_type != 0 && !(gr.dep_rat >= 0.99f)) gear_down = false;
  }
  if (w < pull)
    navi.gpws_pull_up = 1;
  else if (w < sink)
    navi.gpws_sink_rate = 1;
  else if (!gear_down && h < 500.0f && local_vy < 0.0f && indicated_airspeed < v.acf_Vfe1_kts)
    navi.gpws_too_low_gear = 1;
}

void flt_class::autopilot_disconnect_tone()
{
  const int engaged = servos_engaged();
  // The first call only records the state, so an unset memory cannot be taken for a disconnect.
  if (user_pass.old_servos_set == 0) {
    user_pass.old_servos = engaged;
    user_pass.old_servos_set = 1;
  }
  if (engaged != user_pass.old_servos && engaged == 0) {
    // The time is recorded for every dropout, but servos merely held off make no tone.
    otto.disconnect_time = xtim.total_running_time;
    if (otto.servos_held_off == 0 && otto.disco_tone_inhibit == 0) fm_play(snd_autopilot_disco);
  }
  user_pass.old_servos = engaged;
}

void flt_class::altitude_alerter()
{
  const veh_class& v = *veh_link;
  const float shown = otto.autopilot_source == 1 ? indi.altitude_ft_copilot : indi.altitude_ft_pilot;
  const float d = std::fabs(otto.altitude - shown);
  const int locked = otto.altitude_mode == otto_alt_hold ? 1 : 0;
  if (user_pass.last_alt_set == 0) {
    user_pass.last_del_alt = d;
    user_pass.last_alt_locked = locked;
    user_pass.last_alt_set = 1;
  }
  // With 10000 ft selected, a difference shrinking from 1004 to 996 ft between two calls fits the
  // first rule; growing from 996 to 1004 fits the second.
  for (const alt_rule& r : alt_rules)
    if (v.*r.enabled != 0 && within(user_pass.last_del_alt, r.prev_lo, r.prev_hi) && within(d, r.now_lo, r.now_hi))
      fm_play(snd_altitude_alert);
  if (v.acf_warn_alt_app_mode != 0 && user_pass.last_alt_locked == 0 && locked != 0) fm_play(snd_altitude_alert);
  if (v.acf_warn_alt_dep_mode != 0 && user_pass.last_alt_locked == 1 && locked == 0) fm_play(snd_altitude_alert);
  user_pass.last_del_alt = d;
  user_pass.last_alt_locked = locked;
}

void flt_class::transonic_alert()
{
  if (xtim.sim_tick[tick_0_1s] == 0) return;
  const bool on = veh_link->acf_warn_transonic_EQ != 0 && warn.transonic != 0;
  soun.SOUND_set(snd_transonic, 1.0f, on ? 1.0f : 0.0f);
}

void flt_class::glideslope_alert()
{
  if (!has_voice_warnings(*veh_link) || soun.warn_bb == 0) return;
  const float h = radio_height_ft(*this);
  const float vvi = indi.vvi_fpm_pilot;
  for (int r = 0; r < 2; ++r) {
    // Only the receiver chosen by the first HSI selector counts, and only when tuned to a
    // localizer.
    if (navi.nav_type[r] != nav_type_localizer || navi.hsi_selector[0] != r) continue;
    const float c = std::fabs(fm_wrap_180(indi.attitude[0][0] - navi.nav_bearing_deg_mag[r]));
    const float hdef = navi.hdef_dot[0][r];
    const float vdef = navi.vdef_dot[0][r];
    const double dx = local_x - navi.nav_station_x[r];
    const double dz = local_z - navi.nav_station_z[r];
    const double dist = std::sqrt(dx * dx + dz * dz);
    // Latches that the approach was established, within 18520 m or ten nautical miles. Drifting
    // beyond two dots later does not clear it, so the alert can still sound on a large deviation.
    if (std::fabs(hdef) < 2.0f && std::fabs(vdef) < 2.0f && c < 10.0f && vvi < -100.0f && dist < 18520.0)
      user_pass.in_the_pipe = 1;
    // Placed after the latch is set, so that a strong climb or ground contact wins within the same
    // pass.
    if (vvi > 1000.0f || onground_any != 0) user_pass.in_the_pipe = 0;
    // Between 10 and 45 degrees off course the latch is neither set nor cleared.
    if (c > 45.0f) {
      user_pass.in_the_pipe = 0;
    } else if (user_pass.in_the_pipe != 0 && h > 50.0f && h < 1000.0f && vdef < -1.0f &&
               xtim.sim_tick[tick_2s] != 0) {
      fm_play(snd_glideslope);
    }
  }
}
