// Launch and recovery lines of the user's aircraft: where the aerotow or
// winch line runs and how hard it pulls, and when the catapult, tow and
// winch launches start and the arresting wire lets go.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "fm/fm_user_pass_memory.h"
#include "fm/tow_line.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr int tow_slot = 1;              // the tow aircraft
constexpr float tow_line_len = 55.0f;    // m
constexpr float winch_reel_ms = 28.294445f;  // 55 kt
constexpr float winch_run_up_per_sec = 0.2f;
constexpr float g0 = 9.79828f;
constexpr float released_brake = 0.01f;

// A body point (0, hook_y, hook_z) of an aircraft in the local frame.
void hook_point(const flt_class& f, float hook_y, float hook_z, float* out)
{
  // Roll is applied first, then pitch, then heading; the order matters because each step uses the
  // previous result. At zero angles the point is simply (local_x, local_y + hook_y, local_z +
  // hook_z).
  const float a = hook_y * f.sr;
  const float b = hook_y * f.cr;
  const float e = hook_z * f.cp + b * f.sp;
  out[0] = static_cast<float>(f.ch * a - f.sh * e + f.local_x);
  out[1] = static_cast<float>(f.cp * b - hook_z * f.sp + f.local_y);
  out[2] = static_cast<float>(f.ch * e + f.sh * a + f.local_z);
}

}  // namespace

void flt_class::tow_and_winch_line()
{
  const bool tow = ren.glider_tow_armed != 0 || ren.glider_tow_linked != 0;
  const bool winch = ren.winch_armed != 0 || ren.winch_linked != 0;
  // An armed line is drawn and tensioned too, not only a linked one. With neither, ren keeps its
  // last direction and force.
  if (!tow && !winch) return;
  const float dt = xtim.frame_period;
  const veh_class& v = *veh_link;

  float* near_end = &tow_line.end[tow_line_near];
  float* far_end = &tow_line.end[tow_line_far];
  hook_point(*this, v.acf_tow_hook_Y, v.acf_tow_hook_Z, near_end);
  const flt_class& tug = flt[tow_slot];
  // Only a tow moves the far end; for a winch alone it stays where it was.
  if (tow && tug.veh_link != nullptr) hook_point(tug, tug.veh_link->acf_tow_hook_Y, tug.veh_link->acf_tow_hook_Z, far_end);

  float reel = 0.0f;
  if (ren.winch_linked != 0) {
    // The reel runs up from rest to full speed in 5 s (0.2 per second), and starts from zero again
    // once the winch is armed but not linked.
    user_pass.ramp_up = std::clamp(user_pass.ramp_up + winch_run_up_per_sec * dt, 0.0f, 1.0f);
    const float wx = wind.wind_now_x_msc, wz = wind.wind_now_z_msc;
    const float ws = std::clamp(std::sqrt(wx * wx + wz * wz), 0.0f, 999.0f);
    const float dir = fm_wrap_360(std::atan2(-wx, wz) * fm_rad_to_deg);
    // Wind along the heading comes off the reel speed: at full run-up, 10 m/s with dir equal to
    // psi gives about 18.3 m/s, and from the opposite side about 38.3 m/s.
    reel = (winch_reel_ms - ws * std::cos((dir - psi) * fm_deg_to_rad)) * user_pass.ramp_up;
    ren.winch_line_len -= dt * reel;
  } else {
    user_pass.ramp_up = 0.0f;
  }

  float nominal = tow_line_len;
  float ref_speed = tug.groundspeed;
  // If tow and winch are both active, the winch's length and speed win.
  if (winch) {
    nominal = ren.winch_line_len;
    ref_speed = reel;
  }

  float dx = 0.0f, dy = 0.0f, dz = 0.0f, len = 0.0f;
  line_get_angles(near_end[0], far_end[0], near_end[1], far_end[1], near_end[2], far_end[2], &dx, &dy, &dz, &len);
  ren.tow_line_dir[0] = dx;
  ren.tow_line_dir[1] = dy;
  ren.tow_line_dir[2] = dz;
  // Each metre of stretch, and each m/s by which the aircraft lags the pulling end, adds 1 N per
  // kg. A tow line at 57 m with the tug 2 m/s faster pulls 4 * m_total. The floor of 1 N keeps a
  // slack line from pushing.
  ren.tow_line_force = std::max(((len - nominal) - (groundspeed - ref_speed)) * m_total, 1.0f);
  // Overload unlinks the winch only, never the tow. The force just stored still stands for this
  // frame.
  if (ren.tow_line_force > 2.0f * v.acf_m_max * g0) ren.winch_linked = 0;
}

void flt_class::launch_release()
{
  // The wire lets go when nearly stopped, or when the aircraft moves more than 60 degrees off its
  // heading, as when rolling back. This comes before the brake test, so it works with the brake
  // set.
  if (ren.arresting_engaged != 0 && (groundspeed < 2.0f || std::fabs(fm_wrap_180(psi - hpath)) > 60.0f))
    ren.arresting_engaged = 0;
  if (ren.carrier_ops == 0) ren.cat_attached = ren.cat_launching = 0;
  // Releasing the parking brake is the launch trigger. Each armed flag is cleared as its linked
  // one is set, so repeated calls change nothing.
  if (!(parkbrake < released_brake)) return;
  if (ren.cat_attached != 0) {
    ren.cat_attached = 0;
    ren.cat_launching = 1;
  }
  if (ren.glider_tow_armed != 0) {
    ren.glider_tow_armed = 0;
    ren.glider_tow_linked = 1;
  }
  if (ren.winch_armed != 0) {
    ren.winch_armed = 0;
    ren.winch_linked = 1;
  }
}
