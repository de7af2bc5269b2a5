// The user's autopilot, once per flight-model sub-step: predictive
// proportional laws with per-aircraft time constants and deflection scales,
// gain scheduling by dynamic pressure, and flight-director bars that move
// at limited rates while the servos chase them.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "hardware/g1000_state.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"
#include "systems/otto_laws.h"
#include "veh/veh.h"

namespace {

// The levels are ordered and compared by size: above level_fd the servos may move the controls,
// while at level_fd the bars move alone.
constexpr int level_off = 0;
constexpr int level_fd = 1;
constexpr int level_servos = 2;
constexpr float fpm_to_ms = 0.00508f;
constexpr float rad_to_deg = 57.295776f;
constexpr float deg_to_rad = 0.017453294f;
// Design scales are divisors; a design that leaves one at zero must not
// send the servos to infinity.
constexpr float min_design_scale = 0.01f;
// How long the glass-cockpit set shows a newly captured mode.
constexpr float mode_change_sec = 10.0f;

float scale(float design) { return std::max(design, min_design_scale); }

bool real_avionics() { return hard.use_this_enum(hard_kind_g1000) != 0; }

// One frame's readings, gathered in update_otto_acf before a mode is judged. Ch and Cp depend on
// the needle rates, so they are filled in after nav.
struct frame_inputs {
  float dt = 0.0f;
  otto_instruments in;
  otto_nav_signal nav;
  float Ch = 0.0f;  // predicted heading correction, degrees
  float Cp = 0.0f;  // predicted pitch correction, degrees
};

bool servos_working(const otto_class& o)
{
  return o.autopilot_mode > level_fd && !otto_failed(otto_fail_servos) && o.control_wheel_steering == 0;
}

bool autothrottle_on(const otto_class& o)
{
  return o.autothrottle_enabled != 0 && !otto_failed(otto_fail_autothrottle);
}

// The inverter the design's autopilot needs: one switched on and not failed.
bool inverter_power(const flt_class& f, const veh_class& v)
{
  if (v.acf_inverter_for_otto == 0) return true;
  if (otto_failed(otto_fail_elec_overhead)) return false;
  // The failure indices run in step with the switches, so inverter_on[1] pairs with
  // otto_fail_inverter_1 + 1, and no more than two are looked at.
  const int n = std::min(v.acf_num_inverters, 2);
  for (int i = 0; i < n; ++i)
    if (f.inverter_on[i] != 0 && !otto_failed(otto_fail_inverter_1 + i)) return true;
  return false;
}

void power_lost(otto_class& o)
{
  o.change_level(level_off);
  o.clear_modes();
  o.flight_director_pitch = 0.0f;
  o.flight_director_roll = 0.0f;
  o.vnav_arm_time = 0.0f;
  o.autothrottle_enabled = 0;
}

// Folds by half turns, so a held pitch pushed to 100 degrees comes back as -80.
float fold_pm90(float deg)
{
  while (deg > 90.0f) deg -= 180.0f;
  while (deg < -90.0f) deg += 180.0f;
  return deg;
}

// Keeps an error at least one degree in size, zero counting as +1. The captures in mode_logic ask
// for a correction smaller than this error, which an aircraft already aligned, with an error of 0,
// could not meet otherwise.
float unit_floor(float e) { return std::fabs(e) <= 1.0f ? otto_sign(e) : e; }

// Arms, captures, signal loss and the dial limits. False when the
// autopilot lost its power and is off for the rest of the frame.
bool mode_logic(otto_class& o, flt_class& f, const veh_class& v, const frame_inputs& c)
{
  if (!inverter_power(f, v)) {
    power_lost(o);
    return false;
  }
  const otto_instruments& in = c.in;
  // During control wheel steering the targets of the active mode are reset to what the aircraft is
  // doing, so letting go does not pull it back. Altitude hold takes the present altitude to the
  // nearest 10 ft, 4567 becoming 4570, unless the design locks it.
  if (o.control_wheel_steering) {
    if (o.heading_mode == ott_TOGA) o.heading_mode = ott_rol;
    if (o.altitude_mode == ott_TOGA) o.altitude_mode = ott_pit;
    if (o.altitude_mode == ott_vvi) o.vertical_velocity = otto_nearest(in.vvi_fpm, 100.0f);
    if (o.altitude_mode == ott_spd && o.airspeed_is_mach == 0) o.airspeed = in.airspeed_kts;
    if (o.altitude_mode == ott_alt) {
      if (v.acf_alt_hard_locked_on_cws) {
        o.vertical_velocity = otto_nearest(in.vvi_fpm, 100.0f);
      } else {
        o.altitude_hold_ft = otto_nearest(in.altitude_ft, 10.0f);
        o.altitude = o.altitude_hold_ft;
      }
    }
  }
  // Past a tenth of its travel the stick takes the lateral mode to roll with wings level as the
  // target. While the servo runs, the stick's own value goes to the yoke in update_otto_acf, so
  // releasing it brings the wings level.
  if (std::fabs(o.joy_roll_command) > 0.1f) {
    o.heading_mode = ott_rol;
    o.sync_hold_roll_deg = 0.0f;
  }
  if (std::fabs(o.joy_pitch_command) > 0.1f) {
    o.altitude_mode = ott_pit;
    o.sync_hold_pitch_deg = fold_pm90(o.sync_hold_pitch_deg + 30.0f * o.joy_pitch_command);
  }
  // The console's nose keys held in altitude hold move the held altitude along.
  if ((pfc_otto_trim_holding_up || pfc_otto_trim_holding_dn) && o.altitude_mode == ott_alt) {
    o.altitude_hold_ft = in.altitude_ft;
    o.altitude = in.altitude_ft;
  }
  // Outside roll mode the held bank follows the aircraft, so entering roll mode keeps the bank of
  // that moment. A bank under 6 degrees counts as level: 5 is held as 0, 12 as 12.
  if (o.heading_mode != ott_rol || o.control_wheel_steering)
    o.sync_hold_roll_deg = std::fabs(in.roll_deg) < 6.0f ? 0.0f : in.roll_deg;
  if (o.altitude_mode != ott_pit || o.control_wheel_steering) o.sync_hold_pitch_deg = in.pitch_deg;
  // The two go-around targets must come after the follow lines above, which would otherwise leave
  // the present attitude in their place.
  if (o.heading_mode == ott_TOGA) o.sync_hold_roll_deg = 0.0f;
  if (o.altitude_mode == ott_TOGA) o.sync_hold_pitch_deg = 7.0f;

  if (real_avionics()) o.vertical_velocity = std::clamp(o.vertical_velocity, -3000.0f, 3000.0f);
  // A design with all its speeds at zero would have the dial forced to zero, so the limits apply
  // when the speed range is wider than 30 knots.
  if (v.acf_Vne_kts - v.acf_Vs_kts > 30.0f) {
    o.airspeed = o.airspeed_is_mach ? std::clamp(o.airspeed, 0.0f, 9.99f)
                                    : std::clamp(o.airspeed, v.acf_Vso_kts, v.acf_Vne_kts);
  }

  // A is the altitude to capture. A descent with the dial at 3000 ft and a VNAV altitude of 5000
  // ft levels at 5000 first; the dial itself is not changed.
  float A = o.altitude;
  if (o.altitude_hold_armed && o.altitude_mode != ott_alt && o.vnav_path_available &&
      o.altitude < o.altitude_vnav_ft - 1.0f)
    A = o.altitude_vnav_ft;

  const float Ec = unit_floor(otto_wrap180(c.nav.course_degm - in.heading_deg_mag));
  const float Eg = unit_floor(otto_wrap180(c.nav.gs_angle - (in.pitch_deg - f.alpha_smooth)));

  // Capture waits until the predicted correction is smaller than the angle still to turn.
  // Intercepting at 30 degrees, a correction of 40 stays armed and one of 29 captures, so the turn
  // starts before the needle centres.
  if (o.hnav_armed && c.nav.lateral() && std::fabs(c.nav.hdef_dot) < 1.875f && std::fabs(c.Ch) < std::fabs(Ec)) {
    o.heading_mode = ott_nav;
    o.hnav_armed = 0;
    g1000.roll_change_until = xtim.total_running_time + mode_change_sec;
    o.grab_bc();
  }

  // With the glass-cockpit set, its approach flag says whether the GPS
  // gives the glide path; other sources glide only without it.
  const bool gps_approach = g1000.gps_app_flag != 0;
  const bool link_allows = c.nav.source == otto_hsi_gps ? gps_approach : !gps_approach;
  const bool glide_allowed = o.heading_mode == ott_nav && (!real_avionics() || link_allows);
  bool glide_captured = false;
  // The lateral capture above runs first, so both captures can happen in one frame. Clearing
  // altitude_hold_armed, together with glide_captured, stops the altitude capture below from
  // taking the pitch mode back.
  if (glide_allowed && o.approach_armed && o.backcourse_on == 0 && (o.hnav_armed || o.heading_mode == ott_nav) &&
      o.altitude_mode != ott_gls && c.nav.glide_path() && std::fabs(c.nav.vdef_dot) < 1.25f &&
      std::fabs(Eg) > std::fabs(c.Cp)) {
    o.altitude_mode = ott_gls;
    o.altitude_hold_armed = 0;
    g1000.pitch_change_until = xtim.total_running_time + mode_change_sec;
    glide_captured = true;
  }

  if (!glide_captured && o.altitude_hold_armed) {
    // The lead is 0.15 minutes, or 9 seconds, of the present vertical speed. Climbing at 1000 fpm
    // toward 5000 ft, the prediction adds 150 ft, so 4851 ft captures and 4850 ft does not yet.
    const float P = in.altitude_ft + 0.15f * in.vvi_fpm;
    if ((in.altitude_ft < A && P > A) || (in.altitude_ft > A && P < A)) {
      if (o.altitude_mode == ott_spd) o.lch_toggle(1);
      o.altitude_mode = ott_alt;
      g1000.pitch_change_until = xtim.total_running_time + mode_change_sec;
      o.altitude_hold_armed = 0;
      o.altitude_hold_ft = A;
      o.vertical_velocity = 0.0f;
    }
  }

  // A lost signal drops the mode to holding bank or pitch. A heading supplied over the network
  // needs no receiver, so it keeps nav mode alive.
  if (inet.override_nav_heading == 0 && o.heading_mode == ott_nav && !c.nav.lateral()) o.set_mode(ott_rol);
  if (o.altitude_mode == ott_gls && !c.nav.lateral()) o.set_mode(ott_pit);
  if (o.altitude_mode == ott_gls && !c.nav.glide_path()) o.set_mode(ott_pit);

  // VNAV stays armed just for a descent: the path must exist, the GPS must be the source and the
  // pilot's altimeter must read above the dial. Once the mode is flying, the arm is spent.
  if (!(o.vnav_path_available && c.nav.source == otto_hsi_gps && indi.altitude_ft_pilot > o.altitude) ||
      o.altitude_mode == ott_vnv)
    o.vnav_armed = 0;
  if (o.heading_mode == ott_nav) o.hnav_armed = 0;
  return true;
}

void smooth(otto_class& o, const flt_class& f, const frame_inputs& c)
{
  const float dt = c.dt;
  // A first-order filter with a two-second time constant: at a 0.02 s step, one hundredth of the
  // new reading is mixed in. It must run before ias_rate_kts_sec is formed, since that rate is
  // taken from the smoothed speed.
  o.ias_smoothed_kts = (1.0f - 0.5f * dt) * o.ias_smoothed_kts + 0.5f * dt * c.in.airspeed_kts;
  o.agl_sample_sec += dt;
  // Height is sampled after more than 0.01 s has built up, and the change is divided by that whole
  // time, so very short sub-steps do not magnify small height changes. agl_m holds its last sample
  // in between.
  if (o.agl_sample_sec > 0.01f) {
    o.agl_rate_mps = (1.0f - dt) * o.agl_rate_mps + dt * (f.y_agl - o.agl_prev_m) / o.agl_sample_sec;
    o.agl_prev_m = o.agl_m = f.y_agl;
    o.agl_sample_sec = 0.0f;
  }
  o.pitch_rate_dps = otto_rate(o.pitch_rate_dps, c.in.pitch_deg, o.pitch_prev_deg, dt);
  o.pitch_prev_deg = c.in.pitch_deg;
  o.ias_rate_kts_sec = otto_rate(o.ias_rate_kts_sec, o.ias_smoothed_kts, o.ias_prev_kts, dt);
  o.ias_prev_kts = o.ias_smoothed_kts;
  o.vvi_rate_fpm_sec = otto_rate(o.vvi_rate_fpm_sec, c.in.vvi_fpm, o.vvi_prev_fpm, dt);
  o.vvi_prev_fpm = c.in.vvi_fpm;
}

// While the autopilot is off its memories follow the aircraft, so the
// rates start from the present and not from the last engagement.
void follow_while_off(otto_class& o, const flt_class& f, const otto_instruments& in)
{
  o.pitch_prev_deg = in.pitch_deg;
  o.pitch_rate_dps = 0.0f;
  o.ias_smoothed_kts = o.ias_prev_kts = in.airspeed_kts;
  o.ias_rate_kts_sec = 0.0f;
  o.vvi_prev_fpm = in.vvi_fpm;
  o.vvi_rate_fpm_sec = 0.0f;
  o.agl_prev_m = o.agl_m = f.y_agl;
  o.agl_rate_mps = 0.0f;
  o.agl_sample_sec = 0.0f;
}

// Finds a lever position for engine 0 and moves all the engines by the same step, so a split
// between levers survives until one reaches its stop. E is positive when too fast: with off at 10
// knots, no trim and E at -5, the target is 0.5 + 0.5, full throttle.
void autothrottle(otto_class& o, const veh_class& v, float E, float dt)
{
  flt_class& f = *otto_flt();
  const float off = scale(v.acf_ott_asi_kts_off_for_full_def);
  // The trim slowly removes a standing speed error. With off at 10 and E at -5 it grows by 0.05 a
  // second, and the limit of half the travel stops it winding up.
  o.autothrottle_trim = std::clamp(o.autothrottle_trim - 0.1f * dt * E / off, -0.5f, 0.5f);
  const flt_engn_class& e0 = f.engn[0];
  const int kind = v.engn[0].type;
  float L = 0.0f;
  // Running past a red line pulls the target back: N1 at 102 against 100 gives 0.02, and so takes
  // 0.1 off the lever. A red line left at zero is skipped, as it would be a divisor.
  if (kind == 4 || kind == 5) {
    float r1 = 0.0f, r2 = 0.0f;
    if (v.acf_red_hi_N1 > 0.01f) r1 = std::clamp((e0.N1 - v.acf_red_hi_N1) / v.acf_red_hi_N1, 0.0f, 1.0f);
    if (v.acf_red_hi_EPR > 0.01f) r2 = std::clamp((e0.EPR - v.acf_red_hi_EPR) / v.acf_red_hi_EPR, 0.0f, 1.0f);
    L = -5.0f * std::max(r1, r2);
  }
  const float rate = dt * v.acf_ott_asi_thro_per_sec;
  const float D = std::clamp(0.5f + o.autothrottle_trim - E / off + L - e0.thro, -rate, rate);
  for (int e = 0; e < std::min(v.acf_num_engn, flt_engines); ++e)
    flt_class::set_thro(0, e, std::clamp(f.engn[static_cast<std::size_t>(e)].thro + D, 0.0f, 1.0f));
}

float bank_angle_limit(int mode)
{
  switch (mode) {
    case 1: return 5.0f;
    case 2: return 10.0f;
    case 3: return 15.0f;
    case 4: return 20.0f;
    case 5: return 25.0f;
    default: return 30.0f;
  }
}

// The bank command of the lateral mode; k is the localizer gain boost.
float bank_command(otto_class& o, const flt_class& f, const veh_class& v, const frame_inputs& c, float k)
{
  const bool nav = o.heading_mode == ott_nav;
  float T = 0.0f;
  if (o.heading_mode == ott_hdg) T = o.autopilot_source == 1 ? o.heading_mag2 : o.heading_mag;
  if (nav) {
    // Correction and drift together are held to 30 degrees, which bounds the intercept angle. On
    // course 90 with no drift, a Ch of 40 steers 120. On a back course the sign flips and the
    // course reverses, so a Ch of 10 steers 90 - 10 + 180 = 260.
    const float corr = std::clamp((o.backcourse_on ? -c.Ch : c.Ch) + f.drift_smooth, -30.0f, 30.0f);
    T = otto_wrap360(c.nav.course_degm + corr + (o.backcourse_on ? 180.0f : 0.0f));
    if (inet.override_nav_heading) T = o.nav_steer_deg_mag;
  }
  const float Eh = otto_wrap180(T - c.in.heading_deg_mag);
  // Far from the dialled heading the stored turn direction stands, even if it is the longer way
  // round. Close to it, the sign of the error takes over so that the roll-out can correct both
  // ways.
  if (o.heading_mode == ott_hdg) {
    // A reversal threshold of zero would never let the turn reverse after
    // an overshoot, and the aircraft would circle for ever.
    if (std::fabs(Eh) < std::max(v.acf_auto_psi_for_dir_change, otto_min_dir_change_deg))
      o.turn_direction = otto_sign(Eh);
  }
  if (nav) o.turn_direction = otto_sign(Eh);

  const float B_std = otto_standard_bank_deg(f.true_airspeed, v.acf_Vso_kts);
  float B_max = std::min(B_std, bank_angle_limit(o.bank_angle_mode));
  if (o.bank_limit_on && B_max >= 12.5f) B_max = 12.5f;
  if (real_avionics() && B_max >= 22.0f) B_max = 22.0f;
  // Bank grows with heading error and reaches B_std at 12.5 degrees. With B_std at 25, an error of
  // 5 asks for 0.08 * 25 * 5 = 10 degrees, before the tightest of the limits above applies.
  float B = std::clamp(0.08f * B_std * std::fabs(Eh) * o.turn_direction, -B_max, B_max);
  // Near the ground the heading law fades out and the localizer sets the bank directly. At k =
  // 0.5, a B of 10 and a Ch of 1 without drift give 5 + 2.5 = 7.5 degrees.
  if (k > 0.0f) B = std::clamp(B * (1.0f - k) + (5.0f * c.Ch + 0.5f * f.drift_smooth) * k, -20.0f, 20.0f);
  if (o.heading_mode == ott_rol || o.heading_mode == ott_TOGA) B = o.sync_hold_roll_deg;
  return B;
}

// Follows the glide path, then flares. The blend weights are 0 at 15 m for sink rate and at 20 m
// for pitch, and both reach 1 at the ground, while the weight of the glide-path correction falls
// from 1 at 20 m to 0 at 10 m.
float glide_path_pitch(const otto_class& o, const flt_class& f, const frame_inputs& c)
{
  const float gamma = c.nav.gs_angle;
  const float alpha = f.alpha_smooth;
  const float H = o.agl_m;
  const float Vp = std::sin(gamma * deg_to_rad) * f.true_airspeed;
  // The faster the ground closes, the more climb the flare asks for: a sink of 3 m/s gives a
  // target of +2 m/s.
  const float Vf = -1.0f - o.agl_rate_mps;
  const float Vt = otto_between(Vp + (Vf - Vp) * (15.0f - H) / 15.0f, Vp, Vf);
  // The vertical speed is predicted 3 seconds ahead, and the shortfall in m/s is used as degrees
  // of pitch. The floor of 0 lets the flare raise the nose but not push it down.
  const float N = std::clamp(Vt - (c.in.vvi_fpm + 3.0f * o.vvi_rate_fpm_sec) * fpm_to_ms, 0.0f, 10.0f);
  const float F = std::clamp(alpha + N, 0.0f, 10.0f);
  const float G0 = alpha + gamma;
  const float base = otto_between(G0 + (F - G0) * (20.0f - H) / 20.0f, G0, F);
  const float correction = otto_between(-c.Cp * (H - 10.0f) / 10.0f, 0.0f, -c.Cp);
  return base + correction;
}

float pitch_command(otto_class& o, flt_class& f, const veh_class& v, const frame_inputs& c, float E, float W,
                    float Vd)
{
  const float alpha = f.alpha_smooth;
  switch (o.altitude_mode) {
    case ott_pit:
    case ott_TOGA:
      return o.sync_hold_pitch_deg;
    case ott_spd: {
      float Pc = E * v.acf_ott_the_deg_per_kt + f.theta_smooth;
      // Pitch minus alpha is the flight-path angle, so these bounds stop the speed law from
      // descending while below the armed altitude or climbing while above it.
      if (o.altitude_hold_armed) {
        if (c.in.altitude_ft < o.altitude) Pc = std::max(Pc, alpha);
        if (c.in.altitude_ft > o.altitude) Pc = std::min(Pc, alpha);
      }
      return Pc;
    }
    case ott_vvi:
    case ott_alt:
      // Turns a vertical speed into a path angle and adds alpha to get pitch. 1000 fpm is 5.08
      // m/s, so at 100 m/s it asks for about 2.9 degrees above alpha.
      return std::asin(std::clamp(W / Vd, -1.0f, 1.0f)) * rad_to_deg + alpha;
    case ott_gls:
      return glide_path_pitch(o, f, c);
    case ott_vnv: {
      o.vnav_corr = (1.0f - c.dt) * o.vnav_corr +
                    c.dt * (25.0f / 30.0f) * (c.nav.vdef_dot + navi.vdef_rate * v.acf_ott_gls_sec_into_future);
      // The divisor is at least twice the correction, so the ratio stays within one half at low
      // speed. It is zero when both are zero, and then there is no steering.
      const float denom = std::max(f.true_airspeed, std::fabs(2.0f * o.vnav_corr));
      const float steer = denom > 0.0f ? std::asin(std::clamp(o.vnav_corr / denom, -1.0f, 1.0f)) * rad_to_deg : 0.0f;
      return c.nav.gs_angle + alpha + std::clamp(steer, -2.0f, 2.0f);
    }
    case ott_ree:
      if (o.heading_mode != ott_ree) return 0.0f;
      // Pitch above the flight path grows with bank: at 45 degrees it is 5 + 6 = 11, times the
      // cosine, about 7.8 degrees.
      return std::clamp(5.0f + std::fabs(f.phi) * 0.13333334f, 5.0f, 15.0f) * std::cos(f.phi * deg_to_rad) +
             f.vpath;
    case ott_ter: {
      const float C = navi.radio_altimeter_minimum != 0.0f ? navi.radio_altimeter_minimum * 0.3048f : 60.96f;
      float x_hit = 0.0f, z_hit = 0.0f;
      return std::max(f.max_vpath_ahead(10.0f, 10.0f, C, &x_hit, &z_hit) + alpha, -30.0f);
    }
    default:
      return 0.0f;
  }
}

}  // namespace

// Runs in a fixed order: instruments, needle rates, mode changes, smoothing, then roll and pitch.
// On each axis the bar moves before its servo, so the servo chases this frame's command.
void otto_class::update_otto_acf()
{
  flt_class* fp = otto_flt();
  const veh_class* vp = otto_veh();
  if (!fp || !vp) return;
  flt_class& f = *fp;
  const veh_class& v = *vp;

  // The panel's mouse press would keep the dials where the hand holds
  // them; there is none in the per-frame step.
  altitude = otto_nearest(altitude, 10.0f);
  if (pitch_button_held == 0) vertical_velocity = otto_nearest(vertical_velocity, 100.0f);

  frame_inputs c;
  c.dt = std::max(xtim.frame_period, otto_min_dt);
  c.in = otto_read_instruments();

  // Bars and held attitudes follow the aircraft while off, so engaging starts without a jump. The
  // return comes before the servo code, which leaves the yoke to the pilot.
  if (autopilot_mode <= level_off || otto_failed(otto_fail_computer)) {
    flight_director_roll = sync_hold_roll_deg = c.in.roll_deg;
    flight_director_pitch = sync_hold_pitch_deg = c.in.pitch_deg;
    roll_servo_integral = 0.0f;
    follow_while_off(*this, f, c.in);
    return;
  }

  // A stall warning hands the controls back but keeps the bars. It has to precede the servo blocks
  // to take effect in this frame.
  if (f.stallwarning && autopilot_mode >= level_servos && !otto_failed(otto_fail_servos) &&
      control_wheel_steering == 0 && inet.override_flightdir == 0)
    change_level(level_fd);

  if (pitch_button_held == 0) {
    airspeed = otto_nearest(airspeed, airspeed_is_mach ? 0.01f : 1.0f);
    altitude = otto_nearest(altitude, 10.0f);
    vertical_velocity = otto_nearest(vertical_velocity, 100.0f);
  }

  if (v.acf_alt_always_armed) {
    const bool holds = altitude_mode == ott_alt || altitude_mode == ott_ter || altitude_mode == ott_gls ||
                       altitude_mode == ott_ree;
    altitude_hold_armed = holds ? 0 : 1;
  }

  c.nav = otto_read_nav();
  const float h = c.nav.hdef_dot;
  const float vdef = c.nav.vdef_dot;
  // The old rate decays while the new change is added whole, which settles at change per second. A
  // needle moving 0.1 dot a second adds 0.002 per 0.02 s step and settles at 0.1. The previous
  // values are stored afterwards, or the change would be zero.
  navi.hdef_rate = (1.0f - c.dt) * navi.hdef_rate + (h - navi.hdef_prev);
  navi.vdef_rate = (1.0f - c.dt) * navi.vdef_rate + (vdef - navi.vdef_prev);
  navi.hdef_prev = h;
  navi.vdef_prev = vdef;
  // The needle is judged where it will be, not where it is. At 1 dot closing by 0.05 a second with
  // a 10 second lead, 0.5 dot is corrected, which eases the turn before the centre.
  c.Ch = (h + navi.hdef_rate * v.acf_ott_loc_sec_into_future) * 1.2f * v.acf_deg_psi_per_deg_def;
  c.Cp = (vdef + navi.vdef_rate * v.acf_ott_gls_sec_into_future) * 0.28f * v.acf_deg_the_per_deg_def;

  if (inet.override_autopilot == 0 && !mode_logic(*this, f, v, c)) return;

  smooth(*this, f, c);

  const float S = airspeed_is_mach ? otto_mach_to_ias_kts(airspeed, f.speed_sound_ms, f.temperature_ambient_c,
                                                          f.pressure_pa)
                                   : airspeed;
  // Positive means too fast. At 150 knots gaining 2 a second with a 5 second lead, a target of 155
  // gives +5, so power comes off before the target is passed.
  const float E = ias_smoothed_kts + ias_rate_kts_sec * v.acf_ott_asi_sec_into_future - S;

  const float K = v.acf_collective_EQ ? 1.0f : otto_gain_scale(c.in.airspeed_kts, v.acf_V_ref_ms);
  // k is 0 from 15 m up, 0.5 at 10 m and 1 from 5 m down. It doubles both servo gains at its full
  // value.
  const float k = heading_mode == ott_nav && backcourse_on == 0 ? std::clamp((15.0f - agl_m) * 0.1f, 0.0f, 1.0f)
                                                                 : 0.0f;
  const float roll_gain = (1.0f + k) * K;
  const float pitch_gain = (1.0f + k) * K;

  if (autothrottle_on(*this)) autothrottle(*this, v, E, c.dt);

  if (inet.override_flightdir == 0 && inet.override_flightdir_roll == 0)
    track_roll(bank_command(*this, f, v, c, k));

  if (autopilot_mode > level_fd && !otto_failed(otto_fail_servos) && !otto_failed(otto_fail_servo_ailn) &&
      control_wheel_steering == 0) {
    // The present roll rate is taken off as lead. With the bar at 20, the bank at 10 and a roll of
    // 5 degrees a second, a one second lead leaves an error of 5.
    const float e = (flight_director_roll - c.in.roll_deg) - f.Prad * rad_to_deg * v.acf_ott_phi_sec_into_future;
    roll_servo_integral =
        std::clamp(roll_servo_integral + e * c.dt / scale(v.acf_ott_phi_sec_to_tune), -10.0f, 10.0f);
    f.yoke_roll_ratio =
        std::clamp((roll_servo_integral + e) / scale(v.acf_ott_phi_deg_off_for_full_def) * roll_gain, -0.5f, 0.5f);
    if (std::fabs(joy_roll_command) > 0.1f) f.yoke_roll_ratio = joy_roll_command;
  }

  // Both flags describe this frame, so they are cleared before track_ptch, which may set the
  // overspeed flag again.
  pitch_servo_active = 0;
  overspeed_pitch_up = 0;

  float W = 0.0f;
  if (altitude_mode == ott_alt) {
    // The divisor matches the lead of the altitude capture, so the hand-over is smooth: 150 ft
    // below the target asks for 1000 fpm, the climb that captured there.
    W = std::clamp((altitude_hold_ft - c.in.altitude_ft) / 0.15f, -9999.0f, 9999.0f) * fpm_to_ms;
    if (pitch_button_held) W = vertical_velocity * fpm_to_ms;
  }
  if (altitude_mode == ott_vvi) W = vertical_velocity * fpm_to_ms;
  // At least 1.1 times the wanted vertical speed, so the ratio in pitch_command stays below 1 even
  // when the aircraft is slow, and at least 1 so that it is not zero.
  const float Vd = std::max({f.true_airspeed, std::fabs(1.1f * W), 1.0f});

  // Below 10 m on the glide path the throttles close for landing. The autothrottle is switched off
  // too, or it would open them again next frame.
  if (servos_working(*this) && altitude_mode == ott_gls && autothrottle_on(*this) && agl_m < 10.0f) {
    autothrottle_enabled = 0;
    for (int e = 0; e < std::min(v.acf_num_engn, flt_engines); ++e) flt_class::set_thro(0, e, 0.0f);
  }

  if (inet.override_flightdir == 0 && inet.override_flightdir_ptch == 0) {
    float Pc = pitch_command(*this, f, v, c, E, W, Vd);
    const float b = std::min(std::fabs(c.in.roll_deg), 45.0f) * deg_to_rad;
    // The pitch command stays within a band around the flight path that narrows with bank. With a
    // warning angle of 12 it is 18 degrees in level flight and about 12.7 at 45 degrees of bank or
    // more.
    const float band = 1.5f * v.acf_stall_warn_aoa * std::cos(b);
    Pc = std::clamp(Pc, f.vpath - band, f.vpath + band);
    track_ptch(Pc);
  }

  if (autopilot_mode > level_fd && !otto_failed(otto_fail_servos) && !otto_failed(otto_fail_servo_elev) &&
      control_wheel_steering == 0) {
    pitch_servo_active = 1;
    const float err = (flight_director_pitch - c.in.pitch_deg) - pitch_rate_dps * v.acf_ott_the_sec_into_future;
    f.yoke_pitch_ratio = std::clamp(err / scale(v.acf_ott_the_deg_off_for_full_def) * pitch_gain, -0.5f, 0.5f);
    // The trim runs at full rate once the yoke is 0.01 off centre and slows below that, taking the
    // steady load off the elevator.
    f.move_ptch_trim(std::clamp(100.0f * f.yoke_pitch_ratio, -1.0f, 1.0f));
  }
}
