// The AI pilot's one attitude controller, whose nine gains tune themselves
// down whenever their signal oscillates, and its brakes and trims.
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "systems/ai_pilot.h"
#include "veh/veh.h"

namespace {

// Folds an angle into -90..90 by steps of 180.
float fold90(float a)
{
  // Wrapping first means one step of 180 is enough: 120 becomes -60 and -100 becomes 80.
  a = fm_wrap_180(a);
  if (a > 90.0f) a -= 180.0f;
  if (a < -90.0f) a += 180.0f;
  return a;
}

// A gain shrinks while its signal keeps changing sign and recovers slowly
// otherwise.
void tune(float signal, float& previous, float& gain, float dt)
{
  // Both values must exceed 0.01 in size, so jitter around zero does not count as oscillation.
  const bool oscillates =
      std::fabs(previous) > 0.01f && std::fabs(signal) > 0.01f && (previous > 0.0f) != (signal > 0.0f);
  // Shrinks ten times faster than it recovers: with dt of 0.02 a gain of 0.5 goes to 0.49 or to
  // 0.501.
  gain *= oscillates ? 1.0f - dt : 1.0f + 0.1f * dt;
  // The gain only changes by multiplication, so at 0 it could never recover; the floor prevents
  // that.
  gain = ai_clamp(gain, 0.01f, 1.0f);
  previous = signal;
}

// Below this dynamic-pressure ratio the authority term would divide by
// nothing at a standstill; the ratios saturate long before it.
constexpr float ai_min_authority = 0.001f;

}  // namespace

// Each axis adds angle error, rate and angular acceleration in degrees, negates the sum to oppose
// it, and divides by the authority q. With no rates, q and gains at 1, a bank error of 15 degrees
// gives a roll yoke of -15 / 30 = -0.5.
void flt_class::ai_attitude_controller(float dt, float bank, float pitch, float yaw, float yaw_norm)
{
  const veh_class& v = *veh_link;
  const bool helo = v.acf_fly_like_a_helo != 0;
  float q = 1.0f;
  if (v.acf_V_ref_ms > 0.0f) {
    const float r = natc.kias_smooth * ai_ms_per_kt / v.acf_V_ref_ms;
    // Half the reference speed gives 0.25, hence four times the deflection for the same error.
    q = std::min(r * r, 1.0f);
  }
  float fy = 1.0f;
  if (helo) {
    // The fourth root flattens the speed effect for helicopters: 0.0625 becomes 0.5.
    q = std::pow(q, 0.25f);
    const int mast = v.acf_collective_en;
    if ((natc.natc_mode == natc_stopped || natc.natc_mode == natc_taxi) && mast >= 0 &&
        static_cast<std::size_t>(mast) < v.part.size())
      pitch += 90.0f - v.part[static_cast<std::size_t>(mast)].part_the;
  } else {
    // The yaw input fades out between 10 and 20 above ground, with 0.5 at 15; helicopters keep the
    // full 1.
    fy = ai_clamp(1.0f - (y_agl - 10.0f) * 0.1f, 0.0f, 1.0f);
  }
  q = std::max(q, ai_min_authority);
  // Larger aircraft get more damping: a size of 10 gives 1, 30 gives 2, and 50 or more gives 3.
  const float s = ai_clamp(1.0f + (v.acf_size_tot - 10.0f) * 0.05f, 1.0f, 3.0f);
  const float s2 = 0.5f * s * s;
  natc_class& n = natc;

  yoke_roll_ratio = ai_clamp(-(fm_wrap_180(phi - bank) + ai_rad_to_deg * Prad * n.gain_P * s +
                               ai_rad_to_deg * P_dot * n.gain_Pdot * s2) /
                                 (30.0f * q) * n.gain_roll,
                             -1.0f, 1.0f);
  yoke_pitch_ratio = ai_clamp(-(fold90(theta - pitch) + ai_rad_to_deg * Qrad * n.gain_Q * s +
                                ai_rad_to_deg * Q_dot * n.gain_Qdot * s2) /
                                  (30.0f * q) * n.gain_pitch,
                              -1.0f, 1.0f);
  const float ny = yaw_norm > 0.0f ? yaw_norm : 30.0f;
  yoke_heading_ratio = ai_clamp(-(fm_wrap_180(magpsi - yaw) + ai_rad_to_deg * Rrad * n.gain_R * s +
                                  ai_rad_to_deg * R_dot * n.gain_Rdot * s2) /
                                    (ny * q) * n.gain_yaw * fy,
                                -1.0f, 1.0f);

  // Each signal needs its own fixed entry here, or signs of unrelated signals would be compared.
  // Tuning runs after the yokes are set, so new gains act from the next call.
  float* prev = ai_prev_signal;
  tune(Prad, prev[0], n.gain_P, dt);
  tune(Qrad, prev[1], n.gain_Q, dt);
  tune(Rrad, prev[2], n.gain_R, dt);
  tune(P_dot, prev[3], n.gain_Pdot, dt);
  tune(Q_dot, prev[4], n.gain_Qdot, dt);
  tune(R_dot, prev[5], n.gain_Rdot, dt);
  tune(yoke_roll_ratio, prev[6], n.gain_roll, dt);
  tune(yoke_pitch_ratio, prev[7], n.gain_pitch, dt);
  tune(yoke_heading_ratio, prev[8], n.gain_yaw, dt);
}

void flt_class::ai_brakes_and_trims(float dt)
{
  const veh_class& v = *veh_link;
  if (!v.acf_fly_like_a_helo && onground_any) {
    if (natc.target_kias < 0.01f) parkbrake = 1.0f;
    if (this_wheel_castoring(v.acf_gear_steer_EN)) {
      // Castoring wheels cannot steer, so one brake does: a heading yoke of 0.6 gives 0.3 on the
      // right and 0 on the left.
      l_brake_add = ai_clamp(-0.5f * yoke_heading_ratio, 0.0f, 1.0f);
      r_brake_add = ai_clamp(0.5f * yoke_heading_ratio, 0.0f, 1.0f);
    }
    if (is_tail_dragger()) {
      // Braking fades out as the tail rises, before the aircraft noses over.
      const float p = theta + ai_rad_to_deg * (Qrad + Q_dot);
      // k is 1 down to 2 degrees below acf_the_eqlbm and reaches 0 at 6 below.
      const float k = ai_clamp(1.0f + (p - (v.acf_the_eqlbm - 2.0f)) / 4.0f, 0.0f, 1.0f);
      parkbrake *= k;
      l_brake_add *= k;
      r_brake_add *= k;
    }
    elv_trim = 0.25f;
    ail_trim = 0.0f;
    rud_trim = 0.0f;
    return;
  }
  // Trim accumulates the yoke, so a full deflection held moves it from 0 to 1 in 5 seconds.
  elv_trim = ai_clamp(elv_trim + yoke_pitch_ratio * 0.2f * dt, -1.0f, 1.0f);
  ail_trim = ai_clamp(ail_trim + yoke_roll_ratio * 0.2f * dt, -1.0f, 1.0f);
  rud_trim = ai_clamp(rud_trim + yoke_heading_ratio * 0.2f * dt, -1.0f, 1.0f);
}
