// The forces the pilot's controls push back with, in pounds, for
// force-feedback hardware and plug-ins: springs and damping, turbulence,
// ground roughness, airspeed, stall buffet and stick shaker, and the loss of
// hydraulic assistance.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fm/flt.h"
#include "fm/fm_user_pass_memory.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr int fail_control_lock = 2;  // "control lock still in!"
constexpr float control_lock_mult = 100.0f;
constexpr float two_pi = 6.2831855f;

// Opposes both the deflection and its rate of change, and stores the position for the next call.
// With c = 0.5, previous 0.4, spring 20, damping 1 and dtr 0.02 the force is -10 - 5 = -15. dtr
// must not be zero.
float spring_damp(float c, float& previous, float spring, float damp, float dtr)
{
  const float f = -spring * c - (c - previous) * damp / dtr;
  previous = c;
  return f;
}

// The sine and cosine tables at whole degrees; the argument is never negative.
float tab_sin(float u) { return lookup_sin[static_cast<std::int64_t>(u) % 360]; }
float tab_cos(float u) { return lookup_cos[static_cast<std::int64_t>(u) % 360]; }

// Value noise over the ground plane with 1-m cells, from the random table.
float ground_noise(double x, double z, std::int64_t offset)
{
  // Taking magnitudes keeps the table indices from going negative; the noise is mirrored across
  // both axes as a result.
  const double u = std::fabs(x), v = std::fabs(z);
  const auto i = static_cast<std::int64_t>(u);
  const auto j = static_cast<std::int64_t>(v);
  const float fu = static_cast<float>(u - static_cast<double>(i));
  const float fv = static_cast<float>(v - static_cast<double>(j));
  const std::int64_t stride = ran_nums_05;
  // Each metre in z moves the lookup by one stride, and the offset gives each control axis its own
  // pattern at the same spot.
  const std::int64_t a0 = stride * j + offset;
  const std::int64_t a1 = stride * (j + 1) + offset;
  auto t = [](std::int64_t n) { return randrat[n % randrat_size]; };
  // Blends the four corners of the cell so the force has no jumps at cell edges. At u = 2.25,
  // column 2 weighs 0.75 and column 3 weighs 0.25.
  return ((1.0f - fu) * t(a0 + i) + fu * t(a0 + i + 1)) * (1.0f - fv) +
         fv * ((1.0f - fu) * t(a1 + i) + fu * t(a1 + i + 1));
}

// The force multiplier that grows from 1 at full hydraulic pressure to k
// with none.
float hydraulic_mult(float k, float q)
{
  // q runs from 0 at full pressure to -1 at none. With k = 3, q = -0.5 gives 2.
  const float m = 1.0f - (k - 1.0f) * q;
  // The bounds are sorted because k may be below 1, and std::clamp needs the lower one first.
  return std::clamp(m, std::min(k, 1.0f), std::max(k, 1.0f));
}

float limit(float f, float max_lb) { return std::max(-max_lb, std::min(max_lb, f)); }

}  // namespace

// The order of the stages decides what scales what. Springs, turbulence and ground roughness are
// summed first and then scaled by airspeed; stall effects join after that, and hydraulics and the
// final limits act on the whole. The brakes skip all but the spring, the hydraulic factor and the
// limit.
void flt_class::control_force_feedback()
{
  const veh_class& v = *veh_link;
  user_pass_memory& m = user_pass;
  const float dtr = xtim.smoothed_frame_period;

  float fp = spring_damp(yoke_pitch_ratio, m.old_YK_ptch, v.acf_frc_spring_ptch_lb, v.acf_frc_damp_ptch_lb, dtr);
  float fr = spring_damp(yoke_roll_ratio, m.old_YK_roll, v.acf_frc_spring_roll_lb, v.acf_frc_damp_roll_lb, dtr);
  float fh = spring_damp(yoke_heading_ratio, m.old_YK_hdng, v.acf_frc_spring_hdng_lb, v.acf_frc_damp_hdng_lb, dtr);
  float fl = spring_damp(l_brake_add, m.old_l_brake_add, v.acf_frc_spring_brak_lb, v.acf_frc_damp_brak_lb, dtr);
  float fb = spring_damp(r_brake_add, m.old_r_brake_add, v.acf_frc_spring_brak_lb, v.acf_frc_damp_brak_lb, dtr);

  const float tau = wind.wxr_rats[wind_rat_turbulence];
  if (tau >= 0.01f) {
    // Distances from the sample point are taken as magnitudes because the degree tables cannot
    // take a negative angle.
    const float ax = static_cast<float>(std::fabs(local_x - wind.turb_sample[0]));
    const float ay = static_cast<float>(std::fabs(local_y - wind.turb_sample[1]));
    const float az = static_cast<float>(std::fabs(local_z - wind.turb_sample[2]));
    const float amp = tau * 15.0f;
    const float ph = wind.turb_phase * 60.0f;
    // Each axis mixes three waves of different spatial frequency, so the controls do not shake in
    // step. The sum stays within three times amp.
    const float gx = (tab_sin(6.5f * ax + ph) - tab_cos(8.1f * ay + ph) + tab_sin(7.2f * az + ph)) * amp;
    const float gy = (tab_cos(8.9f * ax + ph) + tab_sin(9.5f * ay + ph) - tab_cos(6.2f * az + ph)) * amp;
    const float gz = (tab_sin(7.5f * ax + ph) + tab_cos(4.3f * ay + ph) - tab_sin(9.8f * az + ph)) * amp;
    fp += gx * v.acf_frc_turb_ptch_lb;
    fr += gy * v.acf_frc_turb_roll_lb;
    fh += gz * v.acf_frc_turb_hdng_lb;
  }

  if (onground_any != 0) {
    // Stretches noise of 0 to 1 into -1 to 1, so the roughness pushes both ways.
    fp += (2.0f * ground_noise(local_x, local_z, 100) - 1.0f) * v.acf_frc_ground_ptch_lb;
    fr += (2.0f * ground_noise(local_x, local_z, 200) - 1.0f) * v.acf_frc_ground_roll_lb;
    fh += (2.0f * ground_noise(local_x, local_z, 300) - 1.0f) * v.acf_frc_ground_hdng_lb;
  }

  const float eas = equivalent_airspeed_kt;
  // Forces grow with the square of airspeed, like aerodynamic load: factor 1 at the design's
  // reference speed, a quarter at half of it. At zero airspeed all that was summed so far
  // vanishes.
  fp *= (eas / v.acf_frc_ptch_ias) * (eas / v.acf_frc_ptch_ias);
  fr *= (eas / v.acf_frc_roll_ias) * (eas / v.acf_frc_roll_ias);
  fh *= (eas / v.acf_frc_hdng_ias) * (eas / v.acf_frc_hdng_ias);

  if (stallwarning != 0) {
    const float t = xtim.total_running_time;
    const float vs = std::max(v.acf_Vs_kts, 1.0f);
    // The buffet grows with the square of speed over stall speed, whereas the shaker below keeps a
    // fixed strength. Both are added here so that the airspeed scaling does not touch them.
    fp += (eas / vs) * (eas / vs) * std::sin(t * v.acf_frc_stall_freq / two_pi) * v.acf_frc_stall_lb;
    fp += std::sin(t * v.acf_frc_stickshaker_freq / two_pi) * v.acf_frc_stickshaker_lb;
  }

  // A design without hydraulics (no maximum pressure) has no assistance to
  // lose.
  float q = 0.0f;
  if (v.acf_hyd_max_p > 0.0f) {
    // The better of the two systems counts, so a single healthy one keeps full assistance. Half of
    // the maximum pressure gives q = -0.5.
    const float p = std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2) / v.acf_hyd_max_p;
    q = p < 0.0f ? -1.0f : (p <= 1.0f ? p - 1.0f : 0.0f);
  }
  float mult = hydraulic_mult(v.acf_no_hydro_force_mult_flcons, q);
  // The lock stiffens only the flight controls; the brake factor is worked out separately.
  if (broken(1, fail_control_lock, 0)) mult *= control_lock_mult;
  const float brake_mult = hydraulic_mult(v.acf_no_hydro_force_mult_brakes, q);

  // Limiting comes last, so no multiplier can push an output past the design's maximum.
  act_frc_ptch_lb = limit(mult * fp, v.acf_frc_max_ptch_lb);
  act_frc_roll_lb = limit(mult * fr, v.acf_frc_max_roll_lb);
  act_frc_hdng_lb = limit(mult * fh, v.acf_frc_max_hdng_lb);
  act_frc_lbrk_lb = limit(brake_mult * fl, v.acf_frc_max_brak_lb);
  act_frc_rbrk_lb = limit(brake_mult * fb, v.acf_frc_max_brak_lb);
}
