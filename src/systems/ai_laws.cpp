// The AI pilot's laws: from its targets to a wanted bank, pitch and yaw,
// and the throttles, on the ground and in the air, fixed-wing and rotor.
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "systems/ai_pilot.h"
#include "systems/otto_laws.h"
#include "veh/veh.h"

namespace {

// Height over distance on a 3 degree slope: 1000 m out, the wanted height is about 52 m above
// target_y.
const float sin_3deg = std::sin(3.0f * ai_deg_to_rad);

void set_all_throttles(flt_class& f, float ratio)
{
  const veh_class& v = *f.veh_link;
  for (int e = 0; e < flt_engines; ++e)
    if (v.has_this_thru_new(e, 2)) flt_class::set_thro(f.slot, e, ai_clamp(ratio, 0.0f, 1.0f));
}

bool has_main_rotor(const veh_class& v)
{
  for (int p = 0; p < v.acf_num_prop && p < flt_props; ++p)
    if (v.prop[static_cast<std::size_t>(p)].prop_type == ai_prop_main_rotor) return true;
  return false;
}

}  // namespace

// One signed command drives both throttle and brake: its positive part opens the throttles, its
// negative part sets parkbrake. At the target speed with no axial g the clamped term is 0, leaving
// thro_smooth; 10 kt slow it is 0.4, and 25 kt fast it is -1.
void flt_class::ai_ground_law(float* bank, float* pitch, float* yaw, float* yaw_norm)
{
  const veh_class& v = *veh_link;
  float u = ai_clamp(1.0f - 0.04f * (groundspeed * 1.9438444f - 10.0f * g_axil - natc.target_kias + 25.0f), -1.0f,
                     1.0f) +
            thro_smooth;
  u = ai_clamp(u, -1.0f, 1.0f);
  // Negative targets land here too. Zeroing target_kias keeps the aircraft braked on later calls,
  // even after the mode changes, until a new target is written.
  if (natc.target_kias < 0.1f || natc.natc_mode == natc_stopped) {
    u = -1.0f;
    natc.target_kias = 0.0f;
  }
  set_all_throttles(*this, u);
  parkbrake = ai_clamp(-u, 0.0f, 1.0f);
  *pitch = v.acf_the_eqlbm;
  *bank = 0.0f;
  *yaw = natc.target_psi;
  *yaw_norm = max_nose_wheel_steering_now();
}

void flt_class::ai_helo_ground_law(float dt, float* bank, float* pitch, float* yaw)
{
  const veh_class& v = *veh_link;
  *bank = 0.0f;
  *pitch = 0.0f;
  *yaw = natc.target_psi;

  // Hold a hover 6 ft up.
  const float climb = ai_clamp((6.0f - y_agl * ai_ft_per_m) * 10.0f, -2000.0f, 2000.0f);
  for (int p = 0; p < v.acf_num_prop && p < flt_props; ++p) {
    const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
    // Starts the air law's slowly moving pitch ceiling from the full range.
    if (pr.prop_type == ai_prop_main_rotor) natc.rotor_pitch_smooth = pr.max_pitch;
    float& pitch_deg = engn[static_cast<std::size_t>(p)].point_pitch_deg;
    const float want = ai_lerp(climb - vvi_fpm, -10.0f, pr.min_pitch, 10.0f, pr.max_pitch);
    pitch_deg = (1.0f - 0.2f * dt) * pitch_deg + 0.2f * dt * want;
  }

  // Slide toward the target point once the nose is round.
  const float h = (natc.target_psi - magv.value) * ai_deg_to_rad;
  const float right_x = std::cos(h), right_z = std::sin(h);
  const float rear_x = -std::sin(h), rear_z = std::cos(h);
  const float ex = static_cast<float>(local_x) - natc.target_x;
  const float ez = static_cast<float>(local_z) - natc.target_z;
  // The offset is taken 5 s ahead (12.5 is half of 5 squared), so the slide slows before the point
  // is reached; the minus sign turns it toward the target.
  const float wx = -(ex + 5.0f * local_vx + 12.5f * local_ax);
  const float wz = -(ez + 5.0f * local_vz + 12.5f * local_az);
  // No slide at 30 degrees or more off the heading, half of it at 15.
  const float round = ai_clamp(1.0f - std::fabs(fm_wrap_180(natc.target_psi - magpsi)) / 30.0f, 0.0f, 1.0f);
  const float want_right = (wx * right_x + wz * right_z) * round;
  const float rear_limit = std::fabs(natc.target_kias) * ai_ms_per_kt;
  const float want_rear = ai_clamp((wx * rear_x + wz * rear_z) * round, -rear_limit, rear_limit);
  if (has_main_rotor(v)) {
    *bank = ai_clamp(2.0f * (want_right - vx_acf_axis), -20.0f, 20.0f);
    *pitch = ai_clamp(want_rear - vz_acf_axis, -10.0f, 10.0f);
  }
}

void flt_class::ai_fixed_wing_air_law(float dt, float* bank, float* pitch, float* yaw)
{
  const veh_class& v = *veh_link;
  // Near the ground this factor takes out bank and crab: 0 on the surface, 1 from 15 m up.
  const float g = ai_clamp(y_agl / 15.0f, 0.0f, 1.0f);
  const float vne = v.acf_Vne_kts > 1.0f ? v.acf_Vne_kts : 1.0f;
  float speed_cmd = natc.target_kias;

  if (natc.natc_mode == natc_landing || natc.natc_mode == natc_rollout) {
    const float dx = natc.target_x - static_cast<float>(local_x);
    const float dz = natc.target_z - static_cast<float>(local_z);
    const float d = std::sqrt(dx * dx + dz * dz);
    const float own = static_cast<float>(local_y) + 3.0f * local_vy + 4.5f * local_ay;
    *pitch = ai_clamp(std::atan2(natc.target_y + d * sin_3deg - own, d) * ai_rad_to_deg + alpha_smooth, -30.0f,
                      30.0f);
    // It is -15 at a height of acf_size_tot or more and grows to the stall-warning angle at
    // touchdown, where the max below lets it take over from the glide path. For a zero size
    // ai_lerp would return -15, hence the midpoint instead.
    const float flare = v.acf_size_tot != 0.0f ? ai_lerp(y_agl, v.acf_size_tot, -15.0f, 0.0f, v.acf_stall_warn_aoa)
                                               : (v.acf_stall_warn_aoa - 15.0f) * 0.5f;
    *pitch = std::max(*pitch, flare);
  } else {
    const float v_min = v.acf_Vs_kts + (v.acf_Vso_kts - v.acf_Vs_kts) * flap_handle_deploy_ratio;
    const float weight = v.acf_m_max > 0.0f ? std::sqrt(std::max(m_total / v.acf_m_max, 0.0f)) : 1.0f;
    const float v_climb = (v_min * weight * 1.5f + v.acf_Vfem_kts) * 0.5f;
    const float lo = std::min(v_climb, natc.target_kias);
    // Subtracting 0.1 min of climb levels off early: at 1000 fpm the error reaches zero 100 ft
    // below the target.
    const float alt_err = natc.target_alt_ft - ele_mtr * ai_ft_per_m - 0.1f * vvi_fpm;
    speed_cmd = ai_lerp(alt_err, 0.0f, natc.target_kias, 500.0f, lo);
    float& cpm = natc.climb_pitch_max;
    // The climb pitch limit creeps up 0.05 degrees per second while engine 0 has throttle in
    // reserve and back down at full throttle. The next line pulls it to half the stall-warning
    // angle near the ground.
    cpm += (engn[0].thro <= 0.99f ? 0.05f : -0.05f) * dt;
    cpm = 0.5f * v.acf_stall_warn_aoa + (cpm - 0.5f * v.acf_stall_warn_aoa) * g;
    cpm = ai_clamp(cpm, 0.0f, 10.0f);
    // Asks for 5 fpm per foot: 100 ft of error gives 500 fpm or 2.54 m/s, about 2.4 degrees at 60
    // m/s.
    const float path =
        ai_clamp(std::atan2(alt_err * 5.0f * 0.00508f, groundspeed) * ai_rad_to_deg, -10.0f, cpm);
    *pitch = path + alpha_smooth;
  }

  // Bank toward the heading, anticipating with the yaw rate; the larger
  // the aircraft, the earlier it rolls out.
  const float kv = ai_clamp(true_airspeed * 0.02f, 0.0f, 2.0f);
  const float b_std = std::min(otto_standard_bank_deg(true_airspeed, v.acf_Vs_kts), 30.0f);
  // Seconds of yaw rate taken off the heading error: 1 up to size 10, 3.25 at size 20, 10 from
  // size 50.
  const float s1 = ai_clamp(1.0f + (v.acf_size_tot - 10.0f) * 0.225f, 1.0f, 10.0f);
  const float e = fm_wrap_180(natc.target_psi - magpsi - s1 * Rrad * ai_rad_to_deg);
  *bank = ai_clamp(e * kv, -b_std, b_std) * g;
  *yaw = natc.target_psi + fm_wrap_180(magpsi - beta - natc.target_psi) * g;

  // Throttle: a proportional term around a slow integrator.
  const float speed_err = natc.kias_smooth + 5.0f * natc.kias_rate - speed_cmd;
  if (natc.natc_mode == natc_takeoff)
    natc.throttle_trim = 0.5f;
  else
    natc.throttle_trim = ai_clamp(natc.throttle_trim - 0.1f * dt * speed_err / vne, -0.5f, 0.5f);
  // With a vne of 200, being 10 kt fast takes off half the throttle at once, while the integrator
  // moves by only 0.005 per second.
  set_all_throttles(*this, natc.throttle_trim + 0.5f - 10.0f * speed_err / vne);

  // Must follow set_all_throttles, which would otherwise overwrite thro. Reverse fades out from 20
  // to 5 m/s.
  if (natc.target_kias < -0.5f && v.acf_rev_thrust_EQ) {
    const float rev = v.acf_throt_max_rev * ai_clamp((groundspeed - 5.0f) / 15.0f, 0.0f, 1.0f);
    for (int e2 = 0; e2 < flt_engines; ++e2) {
      engn[static_cast<std::size_t>(e2)].propmode = ai_propmode_reverse;
      engn[static_cast<std::size_t>(e2)].thro = rev;
    }
  }

  sbrkrqst = ai_clamp((natc.kias_smooth - (speed_cmd + 10.0f)) / 10.0f, 0.0f, 1.0f);
  const float high = ai_clamp(1.0f - (y_agl * ai_ft_per_m - 5000.0f) * 0.0001f, 0.0f, 1.0f);
  // Only raises the request: 5 degrees of alpha asks for full flap up to 5000 ft, fading to none
  // at 15000 ft.
  flaprqst = std::max(flaprqst, ai_clamp(alpha * 0.2f * high, 0.0f, 1.0f));
}

void flt_class::ai_helo_air_law(float dt, float* bank, float* pitch, float* yaw)
{
  const veh_class& v = *veh_link;
  const bool has_vne = v.acf_Vne_kts != 0.0f;
  const float kv = has_vne ? ai_clamp(5.0f - 2.5f * y_agl / v.acf_Vne_kts, 2.5f, 5.0f) : 3.75f;
  const float climb = ai_clamp((natc.target_alt_ft - ele_mtr * ai_ft_per_m) * kv, -1500.0f, 1500.0f);
  const float band = has_vne ? ai_clamp(10.0f + 90.0f * natc.kias_smooth / v.acf_Vne_kts, 10.0f, 100.0f) : 55.0f;
  for (int p = 0; p < v.acf_num_prop && p < flt_props; ++p) {
    const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
    if (pr.prop_type != ai_prop_main_rotor) continue;
    // With engine 0 above 0.95 throttle the collective's ceiling sinks slowly toward min_pitch,
    // which unloads the rotor; with power in hand it rises again.
    const float limit = engn[0].thro <= 0.95f ? pr.max_pitch : pr.min_pitch;
    natc.rotor_pitch_smooth = (1.0f - 0.1f * dt) * natc.rotor_pitch_smooth + 0.1f * dt * limit;
    float& collective = engn[static_cast<std::size_t>(p)].point_pitch_deg;
    const float want = ai_lerp(climb - vvi_fpm, -band, pr.min_pitch, band, natc.rotor_pitch_smooth);
    collective = (1.0f - dt) * collective + dt * want;
  }

  // Slower while the rotor is slow.
  const float red = v.acf_RSC_redline_ENGN;
  // Zero up to half the redline and 1 at the redline, so no forward speed is asked for until
  // engine 0 has spun up.
  const float r = red != 0.0f ? ai_clamp((engn[0].tacrad - 0.5f * red) / (0.5f * red), 0.0f, 1.0f) : 0.5f;
  const float speed = r * natc.target_kias;

  // The bank never exceeds the heading error itself: 10 degrees off at 60 kt gives 20 from the
  // product but is held to 10, before height scales it.
  const float eh = fm_wrap_180(natc.target_psi - magpsi);
  const float height = ai_clamp(0.1f + 0.036f * y_agl, 0.1f, 1.0f);
  *bank = ai_clamp(ai_clamp(eh / 30.0f, -1.0f, 1.0f) * natc.kias_smooth, std::max(std::min(eh, 0.0f), -30.0f),
                   std::min(std::max(eh, 0.0f), 30.0f)) *
          height;
  *pitch = ai_clamp(0.5f * (natc.kias_smooth - speed), -20.0f, 20.0f) * height;
  *yaw = natc.target_psi;
}
