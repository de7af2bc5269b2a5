/*
 * Turns the yoke, trims and measured motion into the three control ratios FC_ptch, FC_roll and
 * FC_hdng. fcon_artstab goes first: it blends a low-speed and a high-speed control law for each
 * axis into the artstab ratios, and fills gain with the share of raw yoke to let through.
 * fcon_pilot_inputs then adds yoke, stability and joystick augmentation, applies hydraulic
 * authority and failures, and moves the actuators. Both index gain as pitch, heading, roll. The
 * filtered rates and artstab ratios persist between frames, so each stage depends on being run
 * once per frame.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "input/joys.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float ms_per_kt = 0.5144445f;
constexpr float artstab_slew_per_sec = 5.0f;
constexpr int update_type_user = 1;

float wrap_180(float a)
{
  // A value that is not finite would otherwise pass through the control law into the stored
  // ratios, so it counts as no error.
  if (!std::isfinite(a)) return 0.0f;
  return static_cast<float>(std::remainder(static_cast<double>(a), 360.0));
}

// Low- and high-speed weights of one axis from its own pair of speeds.
void blend_weights(float v, float v_lo, float v_hi, float& w_lo, float& w_hi)
{
  // Equal speeds leave no range to interpolate over and would divide by zero, so both laws get
  // half.
  if (v_lo == v_hi) {
    w_lo = w_hi = 0.5f;
    return;
  }
  // With speeds of 100 and 200, a v of 125 gives weights of 0.75 low and 0.25 high; outside the
  // range one law has all the weight.
  const float t = (v - v_lo) / (v_hi - v_lo);
  w_lo = fm_clamp(1.0f - t, 0.0f, 1.0f);
  w_hi = fm_clamp(t, 0.0f, 1.0f);
}

// First-order filtered rate of x; x0 then takes x.
void filter_rate(float x, float& x0, float& rate, float dt)
{
  if (dt > 0.0f) {
    // At dt = 0.02, k is 0.2: a one-degree step is a raw rate of 50 degrees per second and lifts a
    // zero rate to 10.
    const float k = 10.0f * dt;
    rate = (1.0f - k) * rate + k * (x - x0) / dt;
  }
  // Updated even when dt is 0, so a change during a stopped frame does not appear as a spike in
  // the next rate.
  x0 = x;
}

// Moves a ratio toward target by at most step; a time of 0 or less means
// the actuator keeps up with the pilot.
float actuator(float ratio, float target, float dt, float full_travel_time)
{
  if (full_travel_time <= 0.0f) return target;
  // The time covers one unit of ratio, so going from -1 to 1 takes twice as long.
  return fm_move_toward(ratio, target, dt / full_travel_time);
}

}  // namespace

// The elevator trim follows the pitch input on a design that trims itself;
// a runaway drives its trim unless that trim's actuator has failed too.
void flt_class::fcon_trims()
{
  if (veh_link->acf_auto_trim_EQ != 0) move_ptch_trim(fm_clamp(yoke_pitch_ratio, -1.0f, 1.0f));
  if (broken(1, fcon_fail_rudd_trim_runaway, 0) && !broken(1, fcon_fail_rudd_trim_actuator, 0)) run_hdng_trim();
  if (broken(1, fcon_fail_ailn_trim_runaway, 0) && !broken(1, fcon_fail_ailn_trim_actuator, 0)) run_roll_trim();
  if (broken(1, fcon_fail_elev_trim_runaway, 0) && !broken(1, fcon_fail_elev_trim_actuator, 0)) run_ptch_trim();
}

void flt_class::fcon_artstab(float fade, float gain[3])
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float V = equivalent_airspeed_kt;

  // The stability system's authority scales with the inverse of dynamic
  // pressure, so it asks for the same moment at every speed.
  float q = 1.0f;
  if (v.acf_collective_EQ == 0 && v.acf_V_ref_ms > 0.0f) {
    const float s = V * ms_per_kt / v.acf_V_ref_ms;
    const float r = s * s;
    // Twice the reference speed gives r = 4 and q = 0.25. The limits meet the curve at its ends
    // and keep a standstill from dividing by zero.
    q = r < 0.1f ? 10.0f : (r > 1000.0f ? 0.001f : 1.0f / r);
  }

  const float a = alpha * fade;
  const float b = beta * fade;
  filter_rate(a, artstab_alpha_was, artstab_alpha_rate, dt);
  filter_rate(b, artstab_beta_was, artstab_beta_rate, dt);
  filter_rate(g_nrml, artstab_g_was, artstab_g_rate, dt);

  // An axis that is off or failed gets a gain of 1, so the yoke passes through whole, and a target
  // of 0 below, so its stability output fades out.
  const bool pitch_ok = artificial_stability_pitch_on != 0 && !broken(1, fcon_fail_stab_aug, 0);
  const bool roll_ok = artificial_stability_roll_on != 0 && !broken(1, fcon_fail_stab_aug, 0);
  const bool yaw_ok = yaw_damper_on != 0 && !broken(1, fcon_fail_yaw_damper, 0) && !broken(1, fcon_fail_ahrs, 0) &&
                      !broken(1, fcon_fail_adc, 0);
  gain[0] = pitch_ok ? fm_interp_clamped(V, v.acf_ASlo_the_V, v.acf_ASlo_ptch_rat, v.acf_AShi_the_V, v.acf_AShi_ptch_rat)
                     : 1.0f;
  gain[1] = yaw_ok ? fm_interp_clamped(V, v.acf_ASlo_psi_V, v.acf_ASlo_hdng_rat, v.acf_AShi_psi_V, v.acf_AShi_hdng_rat)
                   : 1.0f;
  gain[2] = roll_ok ? fm_interp_clamped(V, v.acf_ASlo_phi_V, v.acf_ASlo_roll_rat, v.acf_AShi_phi_V, v.acf_AShi_roll_rat)
                    : 1.0f;

  // Trim adds to the yoke as a command to the control laws, so it shifts the rate, attitude or
  // load factor they hold.
  const float p = yoke_pitch_ratio + elv_trim;
  const float r = yoke_roll_ratio + ail_trim;
  const float h = yoke_heading_ratio + rud_trim;

  // Rate command: half yoke with a 10 degrees per second maximum asks for 5, and an actual 3
  // leaves an error of 2 to be scaled by the gain.
  float Lp = (p * v.acf_ASlo_max_thedot - Qrad * fm_rad_to_deg) * v.acf_ASlo_thedot_k;
  float Lr = (r * v.acf_ASlo_max_phidot - Prad * fm_rad_to_deg) * v.acf_ASlo_phidot_k;
  if (v.acf_lo_speed_is_position != 0) {
    // Wrapping the attitude error makes the correction take the short way round: 230 degrees
    // becomes -130.
    Lp += wrap_180(p * v.acf_ASlo_max_the - theta) * v.acf_ASlo_the_k;
    Lr += wrap_180(r * v.acf_ASlo_max_phi - phi) * v.acf_ASlo_phi_k;
  }
  const float Ly = (h * v.acf_ASlo_max_psidot - Rrad * fm_rad_to_deg) * v.acf_ASlo_psidot_k;

  // The high-speed pitch law holds load factor and alpha together; the two filtered rates are
  // subtracted as damping.
  const float Hp = ((p * v.acf_AShi_max_G - g_nrml) * v.acf_AShi_G_k - artstab_g_rate * v.acf_AShi_Gdot_k) +
                   (p * v.acf_AShi_max_alpha - a) * v.acf_AShi_alpha_k - artstab_alpha_rate * v.acf_AShi_alphadot_k;
  const float Hr = (r * v.acf_AShi_max_phidot - Prad * fm_rad_to_deg) * v.acf_AShi_phidot_k;
  const float Hy = (h * v.acf_AShi_max_beta - b) * v.acf_AShi_beta_k - artstab_beta_rate * v.acf_AShi_betadot_k;

  struct axis {
    bool on;
    float lo, hi, v_lo, v_hi;
    float* out;
  };
  const axis axes[3] = {
      {pitch_ok, Lp, Hp, v.acf_ASlo_the_V, v.acf_AShi_the_V, &artstab_pitch_ratio},
      {yaw_ok, Ly, Hy, v.acf_ASlo_psi_V, v.acf_AShi_psi_V, &artstab_heading_ratio},
      {roll_ok, Lr, Hr, v.acf_ASlo_phi_V, v.acf_AShi_phi_V, &artstab_roll_ratio},
  };
  for (const axis& x : axes) {
    float w_lo = 0.0f, w_hi = 0.0f;
    blend_weights(V, x.v_lo, x.v_hi, w_lo, w_hi);
    // fade removes only the high-speed part. The output slews at 5 per second, so switching an
    // axis off takes up to 0.2 s to reach zero and does not jump.
    const float target = x.on ? (w_lo * x.lo + x.hi * fade * w_hi) * q : 0.0f;
    *x.out = fm_clamp(fm_move_toward(*x.out, target, artstab_slew_per_sec * dt), -1.0f, 1.0f);
  }
}

void flt_class::fcon_pilot_inputs(const float gain[3])
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float V = equivalent_airspeed_kt;

  // Joystick augmentation steadies a hand-flown aircraft while the stick is
  // near centre; a design without a never-exceed speed gets no speed terms.
  float Ap = 0.0f, Ar = 0.0f, Ay = 0.0f;
  if (update_type == update_type_user) {
    const float a = fm_clamp(alpha, -20.0f, 20.0f);
    const float b = fm_clamp(beta, -20.0f, 20.0f);
    const float per_vne = v.acf_Vne_kts > 0.0f ? V / v.acf_Vne_kts : 0.0f;
    // Opposes alpha and pitch rate, and fades to nothing at full yoke. With zero alpha, a
    // joy_con_add of 1 and a centred yoke, 10 degrees per second gives -0.2.
    Ap = (a * per_vne + Qrad * fm_rad_to_deg * 0.1f) * -joys.joy_con_add[0] * (1.0f - std::fabs(yoke_pitch_ratio)) * 0.2f;
    Ar = Prad * fm_rad_to_deg * 0.1f * -joys.joy_con_add[1] * (1.0f - std::fabs(yoke_roll_ratio)) * 0.2f;
    Ay = (Rrad * fm_rad_to_deg * 0.1f + b * per_vne) * -joys.joy_con_add[2] * (1.0f - std::fabs(yoke_heading_ratio)) *
         0.2f;
    // A helicopter flown without pedals gets its yaw held by the augmentation.
    if (v.acf_tailrotor_EQ != 0 && !has_joy_yaw_axis()) Ay = -(Rrad * fm_rad_to_deg * 0.1f + 0.05f * b * per_vne);
  }

  float C = 1.0f;
  if (v.acf_hyd_flightcons != 0) {
    const float p = std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2);
    // The better of the two systems counts. Full authority lasts down to half pressure; a quarter
    // gives 0.5, and manual reversion sets the floor.
    const float h = v.acf_hyd_max_p > 0.0f ? std::max(p / v.acf_hyd_max_p, 0.0f) : 1.0f;
    C = std::max(std::min(1.0f, 2.0f * h), v.acf_manual_reversion_rat);
  }
  // Comes after the reversion floor so that a lock overrides it.
  if (broken(1, fcon_fail_control_lock, 0)) C = 0.0f;

  // The tab offset lies outside the authority factor, so it still acts with no pressure or with
  // the controls locked.
  float pitch = fm_clamp((yoke_pitch_ratio * gain[0] + artstab_pitch_ratio + Ap) * C + v.acf_elev_tab, -1.0f, 1.0f);
  float roll = fm_clamp((yoke_roll_ratio * gain[2] + artstab_roll_ratio + Ar) * C + v.acf_ailn_tab, -1.0f, 1.0f);
  float yaw = fm_clamp((yoke_heading_ratio * gain[1] + artstab_heading_ratio + Ay) * C + v.acf_rudd_tab, -1.0f, 1.0f);

  // Each failure removes one direction of travel, and opposite failures together leave 0. Only the
  // target is limited, so the surface still moves there at actuator speed.
  if (broken(1, fcon_fail_pitch_up, 0)) pitch = fm_clamp(pitch, -1.0f, 0.0f);
  if (broken(1, fcon_fail_pitch_down, 0)) pitch = fm_clamp(pitch, 0.0f, 1.0f);
  if (broken(1, fcon_fail_roll_left, 0)) roll = fm_clamp(roll, 0.0f, 1.0f);
  if (broken(1, fcon_fail_roll_right, 0)) roll = fm_clamp(roll, -1.0f, 0.0f);
  if (broken(1, fcon_fail_yaw_left, 0)) yaw = fm_clamp(yaw, 0.0f, 1.0f);
  if (broken(1, fcon_fail_yaw_right, 0)) yaw = fm_clamp(yaw, -1.0f, 0.0f);

  FC_ptch = actuator(FC_ptch, pitch, dt, v.acf_elev_def_time);
  FC_roll = actuator(FC_roll, roll, dt, v.acf_ailn_def_time);
  FC_hdng = actuator(FC_hdng, yaw, dt, v.acf_rudd_def_time);
}
