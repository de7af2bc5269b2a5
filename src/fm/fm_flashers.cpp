/*
 * Turns the clock, the cockpit's accelerations and the switch positions into the moving details of
 * the aircraft: strobes and beacons, bouncing cockpit objects, custom sliders and wipers. The
 * lights are computed afresh from the time, while the other three integrate over the frame period
 * and so depend on the values left by the previous call. update_defs and pose_defs call the stages
 * in turn. None of them tests veh_link, so the caller must have done so.
 */
#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "fm/fm_app_hooks.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "utl/data_ref.h"
#include "veh/veh.h"

namespace {

constexpr float g_mss = 9.79828f;
constexpr float two_pi = 6.2831853f;
// Phase shifts that keep the beacons out of step. They are added inside the sine for rotating
// beacons, and count seventeenths of a second for strobing ones.
constexpr float beacon_offsets[flt_flash_lights] = {0.0f, 3.0f, 6.0f, 9.0f};

long nearest(double x) { return std::lround(x); }

// One axis of a bouncer: a damper and a spring on the signed square of the
// position, pushed by the cockpit's acceleration.
void bounce_axis(float& q, float& v, float drive, float spring, float damp, float limit, bool floats, float dt)
{
  // Squaring loses the sign of q, so it is put back to make the spring pull towards zero from
  // either side: q = -0.1 gives +0.01 times the spring constant.
  float a = -v * damp - (q >= 0.0f ? 1.0f : -1.0f) * q * q * spring;
  // A floating object is only ever pushed upwards by its support, never pulled back down; the
  // drive added next has to bring it down.
  if (floats && a <= 0.0f) a = 0.0f;
  a = fm_clamp(a + drive, -10.0f, 10.0f);
  v += a * dt;
  q = fm_clamp(q + v * dt, -limit, limit);
  // One non-finite value would feed itself into every later frame, so the axis restarts at rest.
  if (!std::isfinite(a) || !std::isfinite(v) || !std::isfinite(q)) {
    q = 0.0f;
    v = 0.0f;
  }
}

// The designer's slider source: a held command reads 1, a data reference
// its value truncated toward zero.
int slider_request(const std::string& name)
{
  const data_ref ref(name.c_str());
  if (ref.command >= 0) {
    const auto c = static_cast<std::size_t>(ref.command);
    return c < cmnd.held_count.size() && cmnd.held_count[c] > 0 ? 1 : 0;
  }
  const double value = ref.get();
  // The clamp comes before the cast because converting a double outside the range of int is
  // undefined. A value of -1.7 becomes -1.
  return std::isfinite(value) ? static_cast<int>(std::trunc(std::clamp(value, -2.0e9, 2.0e9))) : 0;
}

}  // namespace

void flt_class::fcon_flashers()
{
  // With the override set, the previous brightness values stay as they are for whoever writes
  // them.
  if (override_beacons_and_strobes != 0) return;
  const veh_class& v = *veh_link;
  const double Z = xtim.zulu_time_sec;
  const double R = xtim.total_running_time;

  // strobe_after and beacon_after: the lights are switched on and working.
  int flash = 0;
  // Lit for about one fifteenth of each second, with the slot shifting aircraft apart. For slot 0,
  // Z = 100 gives 1500, a multiple of 15, so it flashes; Z = 100.2 gives 1503 and stays dark.
  if (strobe_after != 0) flash = nearest(slot + 15.0 * Z) % 15 == 0 ? 1 : 0;
  strobe_flash_now = flash;
  for (int& s : strobe_brightness_ratio) s = flash;

  for (int j = 0; j < flt_flash_lights; ++j) {
    float b = 0.0f;
    if (beacon_after != 0) {
      if (v.acf_beacon_is_strobe == 0)
        b = static_cast<float>(0.5 + 0.5 * std::sin(4.0 * (1.5 * slot + beacon_offsets[j] + R)));
      else
        b = nearest(slot + 17.0 * Z + beacon_offsets[j]) % 17 == 7 ? 1.0f : 0.0f;
    }
    beacon_brightness_ratio[j] = b;
  }
}

void flt_class::fcon_bouncers()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;

  // Propeller vibration shakes the cockpit sideways.
  float prop_shake = 0.0f;
  const int props = std::clamp(v.acf_num_prop, 0, flt_engines);
  for (int e = 0; e < props; ++e) {
    const veh_prop_class* pr = fcon_rec(v.prop, e);
    if (pr == nullptr || !fcon_is_prop_engine(fcon_engine_type(v, e)) || v.acf_RSC_redline_PROP <= 0.0f) continue;
    const flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    // Propeller speed as a fraction of redline. Its square sets the strength, so half of redline
    // shakes a quarter as hard, once per revolution.
    const float s = en.point_tacrad * pr->prop_gear_rat / v.acf_RSC_redline_PROP;
    prop_shake += s * s * std::sin(en.point_prop_ang_deg * fm_deg_to_rad);
  }

  for (int i = 0; i < flt_bouncers; ++i) {
    if (v.acf_bouncer_exists[i] == 0) continue;
    const bool floats = v.acf_bouncer_can_float[i] != 0;
    const float drive_x = -g_mss * g_side + prop_shake * v.acf_bouncer_rotor_acc[i] * g_mss;
    // An ordinary object rests at its centre in steady 1 g, so that 1 g is taken out. A floating
    // one keeps the full load and lies at its lower stop until the load reverses or its spring
    // lifts it.
    const float drive_y = floats ? -g_mss * g_nrml : -g_mss * (g_nrml - 1.0f);
    const float drive_z = -g_mss * g_axil;
    const float* k = v.acf_bouncer_spring_k[i];
    const float* c = v.acf_bouncer_damp_k[i];
    const float lim = v.acf_bouncer_pos_limit[i];
    bounce_axis(bouncer_x[i], bouncer_vx[i], drive_x, k[0], c[0], lim, false, dt);
    bounce_axis(bouncer_y[i], bouncer_vy[i], drive_y, k[1], c[1], lim, floats, dt);
    bounce_axis(bouncer_z[i], bouncer_vz[i], drive_z, k[2], c[2], lim, false, dt);
  }
}

void flt_class::fcon_sliders()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int n = std::min(static_cast<int>(v.slid.size()), flt_slider_count);
  for (int i = 0; i < n; ++i) {
    const veh_slid_class& s = v.slid[static_cast<std::size_t>(i)];
    // The editors have no commands held and no plug-in values to follow.
    if (s.slider_has_dataref != 0) custom_slider_on[i] = APP_defs_pose_only() ? 0 : slider_request(s.dataref_str);
    const float request = static_cast<float>(custom_slider_on[i]);
    // The floor keeps a zero travel time from dividing by zero below.
    const float T = std::max(s.slider_time, 0.1f);
    if (s.slider_power == 0.0f) {
      // Power 0 selects an easing motion: with dt = 0.02 and T = 1, each frame closes 4 percent of
      // the remaining gap.
      const float k = 2.0f * dt / T;
      custom_slider_ratio[i] = (1.0f - k) * custom_slider_ratio[i] + k * request;
    } else {
      float& lin = custom_slider_linear[i];
      lin = fm_move_toward(lin, request, dt / T);
      // The linear position is kept apart so the curve never feeds back into the timing; at power
      // 2, halfway reads 0.25. The power is taken of the magnitude because a negative base with a
      // fractional exponent gives NaN.
      custom_slider_ratio[i] = lin == 0.0f ? 0.0f : std::copysign(std::pow(std::fabs(lin), s.slider_power), lin);
    }
  }
}

void flt_class::fcon_wipers()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  float target = 0.0f;
  if (!broken(1, fcon_fail_elec_overhead, 0)) {
    switch (wiper_speed) {
      case 0:
      case 1: target = 0.25f; break;
      case 2: target = 0.5f; break;
      case 3: target = 1.0f; break;
      default: target = 0.0f; break;
    }
  }
  // The rate follows its target with a lag of about a quarter of a second, so the wiper speeds up
  // and slows down smoothly.
  wiper_rate = (1.0f - 4.0f * dt) * wiper_rate + 4.0f * dt * target;
  // Switched off, the wiper runs on slowly until it parks at phase 0.74.
  if (wiper_speed == 0 && wiper_phase >= 0.7f && wiper_phase <= 0.75f)
    wiper_rate = fm_clamp(wiper_rate * (1.0f - (wiper_phase - 0.7f) / 0.04f), std::min(0.0f, wiper_rate),
                          std::max(0.0f, wiper_rate));
  wiper_phase += v.acf_wiper_max_cycles_second * wiper_rate * dt;
  // Keeps the phase in 0 to 1, also when running backwards: -0.1 becomes 0.9.
  wiper_phase = std::isfinite(wiper_phase) ? wiper_phase - std::floor(wiper_phase) : 0.0f;
  // The sine is lowest at phase 0.75, so a wiper parked at 0.74 rests almost exactly at its first
  // angle.
  wiper_sweep_ratio = 0.5f + 0.5f * std::sin(two_pi * wiper_phase);
  for (int m = 0; m < flt_wiper_count; ++m)
    wiper_angle_deg[m] = v.acf_wiper_ang1[m] + (v.acf_wiper_ang2[m] - v.acf_wiper_ang1[m]) * wiper_sweep_ratio;
}
