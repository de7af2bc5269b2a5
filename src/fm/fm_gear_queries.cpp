/*
 * Answers questions about wheels and steering: which wheels castor, how far they may turn and
 * where the nose gear is. The methods are const and read the live gear state and the vehicle
 * design. Wheel lookups by index go through design_gear, so a missing vehicle or a bad index
 * yields a default instead of a bad access. The steering limit comes from the wheel named by
 * acf_gear_steer_EN, whichever wheel is asked about.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "input/joys.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

namespace {

constexpr int joy_use_tiller = 37;
constexpr float castoring_steer_deg = 30.0f;  // what a castoring nose wheel reports as its reach
constexpr float least_steer_deg = 1.0f;

// Checks the index against both flt_gears and the vehicle's own gear list, so a non-null result
// also means that g is valid for the aircraft's gear array.
const veh_gear_class* design_gear(const flt_class& f, int g)
{
  if (!f.veh_link || g < 0 || g >= flt_gears || static_cast<std::size_t>(g) >= f.veh_link->gear.size())
    return nullptr;
  return &f.veh_link->gear[static_cast<std::size_t>(g)];
}

// Tiller ratio with a dead band of a tenth either side of centre.
float tiller_after_dead_band(float t)
{
  // Rescaled so the output starts from 0 at the edge of the band instead of jumping: 0.1 gives 0,
  // 0.55 gives 0.5 and 1 gives 1.
  if (t > 0.1f) return std::min(1.0f, std::max(0.0f, (t - 1.0f) * 1.1111112f + 1.0f));
  if (t < -0.1f) return std::max(-1.0f, std::min(0.0f, (t + 1.0f) * 1.1111112f - 1.0f));
  return 0.0f;
}

}  // namespace

bool flt_class::this_wheel_castoring(int g) const
{
  const veh_gear_class* gr = design_gear(*this, g);
  if (!gr) return false;
  if (gr->gear_castors) return true;
  // A steerable wheel castors when its lock is open or nosewheel steering is off. A wheel that
  // neither steers nor castors by design is fixed.
  if (gr->steerdeg_lospeed > 0.01f) return tail_lock_rat < 0.5f || nosewheel_steer_on == 0;
  return false;
}

bool flt_class::has_joy_yaw_axis() const
{
  // Only a type 1 aircraft can lack a yaw axis; the contact code then steers it with the roll
  // input.
  if (update_type == 1 && !mnw.has_joy_yaw && !joys.eq_ped_nobrk && !joys.eq_ped_wibrk)
    return inet.override_joystick != 0;
  return true;
}

bool flt_class::has_joy_tiller_axis() const
{
  if (update_type != 1) return false;
  return std::any_of(std::begin(joys.joy_AXIS_use), std::end(joys.joy_AXIS_use),
                     [](int u) { return u == joy_use_tiller; });
}

bool flt_class::is_tail_dragger() const
{
  const int en = veh_link ? veh_link->acf_gear_steer_EN : -1;
  const veh_gear_class* gr = design_gear(*this, en);
  // Body z grows aft, so a steered wheel at positive z sits behind the reference point.
  return gr && gr->gear_z > 0.0f;
}

float flt_class::this_wheel_max_steering(int g) const
{
  const veh_gear_class* wheel = design_gear(*this, g);
  if (!wheel) return 0.0f;
  const veh_class& v = *veh_link;
  const int en = v.acf_gear_steer_EN;
  const veh_gear_class* steer = design_gear(*this, en);
  if (!steer) return 0.0f;
  const float lo = steer->steerdeg_lospeed;
  const float hi = steer->steerdeg_hispeed;
  float limit;
  if (has_joy_tiller_axis()) {
    limit = lo * tiller_after_dead_band(nosewheel_tiller_ratio) + hi;
  } else {
    // No transition speed: the low-speed angle holds at every speed.
    const float omega = gear[static_cast<std::size_t>(en)].tire_rotation_speed_rad_sec;
    const float w = v.acf_nw_transition_omega > 0.0f ? omega / v.acf_nw_transition_omega : 0.0f;
    // Holds lo up to half the transition speed, then runs linearly to hi at the full speed: with
    // lo 60, hi 10 and w 0.75 the limit is 35 degrees.
    limit = lo + 2.0f * (hi - lo) * (w - 0.5f);
    limit = std::clamp(limit, std::min(lo, hi), std::max(lo, hi));
  }
  if (v.acf_hyd_nw_steer) {
    const float p = std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2);
    // Without a maximum pressure the ratio is 0 and powered steering gives nothing, whereas
    // fcon_gear_motion takes that case as full pressure.
    const float rat = v.acf_hyd_max_p > 0.0f ? std::clamp(p / v.acf_hyd_max_p, 0.0f, 1.0f) : 0.0f;
    limit *= rat;
  }
  // Scaled by the asked wheel's own deployment, so a retracted wheel gets no steering.
  return limit * wheel->dep_rat;
}

float flt_class::max_nose_wheel_steering_ever() const
{
  const int en = veh_link ? veh_link->acf_gear_steer_EN : -1;
  const veh_gear_class* gr = design_gear(*this, en);
  if (!gr) return least_steer_deg;
  if (this_wheel_castoring(en)) return castoring_steer_deg;
  return std::max(gr->steerdeg_lospeed, least_steer_deg);
}

float flt_class::max_nose_wheel_steering_now() const
{
  const int en = veh_link ? veh_link->acf_gear_steer_EN : -1;
  if (!design_gear(*this, en)) return least_steer_deg;
  if (this_wheel_castoring(en)) return castoring_steer_deg;
  return std::max(this_wheel_max_steering(en), least_steer_deg);
}

void flt_class::get_nosegear_xyz_wrl(float* x, float* y, float* z) const
{
  float bx = 0.0f, by = 0.0f, bz = 0.0f;
  if (veh_link) {
    const veh_class& v = *veh_link;
    if (is_tail_dragger()) {
      bz = -v.acf_size_z;
    } else {
      // Starting at 0 means only tires ahead of the reference point count, and the foremost wins.
      // If there is none, the result is the aircraft's own position.
      float best_z = 0.0f;
      const int n = std::min(flt_gears, static_cast<int>(v.gear.size()));
      for (int g = 0; g < n; ++g) {
        const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
        if (gr.gear_type == 0) continue;
        // Same leg geometry as the tire position in add_contact_forces; change both together, or
        // this point leaves the tire that touches the ground.
        const float L = gr.leg_len - (1.0f - gr.dep_rat) * gr.strut_comp;
        const float lon = gr.lonN * fm_deg_to_rad;
        const float lat = gr.latN * fm_deg_to_rad;
        const float cz = gr.gear_z - L * std::sin(lon);
        if (cz < best_z) {
          best_z = cz;
          bx = gr.gear_x + std::cos(lon) * L * std::sin(lat);
          by = gr.gear_y - L * std::cos(lat) * std::cos(lon) - gr.stat_def * gr.dep_rat;
          bz = cz;
        }
      }
    }
  }
  const fm_vec3 l = fm_body_to_local(*this, bx, by, bz);
  *x = static_cast<float>(local_x) + l.x;
  *y = static_cast<float>(local_y) + l.y;
  *z = static_cast<float>(local_z) + l.z;
}
