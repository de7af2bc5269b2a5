// Tow and winch lines, the slung load, the arresting wire and catapult of
// the user's aircraft, and the water scoop of any aircraft.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weapons/boat.h"
#include "world/yter.h"

namespace {

constexpr float g_loads = 9.79828f;
constexpr float slung_min_mass = 0.01f;
constexpr float slung_pull_per_weight = 8.0f;  // rope stiffness and its limit, in load weights
constexpr float slack_pull = 1.0f;             // N: a slack rope still pulls a little
constexpr float ett_size_per_kg = 0.0016534665f;
constexpr float scoop_fill_time = 12.0f;       // s to fill the tank
constexpr float dump_rate = 0.25f;             // of the tank per second

void slung_load(flt_class& f, const veh_class& v)
{
  const float m = f.m_jettison;
  const float dt = xtim.frame_period;
  float* hook = ren.slung_hook_xyz;
  float* load = ren.slung_load_xyz;
  float* u = ren.slung_load_vxyz;
  float cx = 0.0f, cy = 0.0f, cz = 0.0f, len = 0.0f;
  flt_class::line_get_angles(hook[0], load[0], hook[1], load[1], hook[2], load[2], &cx, &cy, &cz, &len);

  const float stretch = len - v.acf_slung_len;
  const float rate = stretch < 0.0f || !(dt > 0.0f) ? 0.0f : 0.1f * (len - ren.slung_len_was) / dt;
  ren.slung_len_was = len;
  const float weight = m * g_loads;
  const float T = std::clamp((stretch + rate) * weight * slung_pull_per_weight, slack_pull,
                             std::max(slack_pull, slung_pull_per_weight * weight));
  f.line_build_forces(T, v.acf_jett_xyz[0], v.acf_jett_xyz[1], v.acf_jett_xyz[2], cx, cy, cz);
  f.ett_size = std::sqrt(m * ett_size_per_kg);

  // The load swings on the rope, with drag on its own size.
  const float speed = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  const float speed_div = std::max(speed, 1.0f);
  const float speed_sq = speed > 1.0f ? speed * speed : 1.0f;
  const float drag = speed_sq * f.ett_size * f.ett_size * f.rho * 0.5f;
  const float d = std::max(len, 0.1f);
  const float g = f.gravity_mss;
  float ax = (-T * cx / d - u[0] * drag / speed_div) / m;
  float az = (-T * cz / d - u[2] * drag / speed_div) / m;
  float ay;
  const float bottom = yter.ret_ter_y_hs(load[0], load[2], yter_checker_look_ahead + f.slot) + 0.5f * f.ett_size;
  if (bottom > load[1]) {
    // Resting on the ground: held up against gravity and slowed by friction.
    load[1] = bottom;
    u[1] = 0.0f;
    ay = g;
    ax -= std::clamp(u[0], -1.0f, 1.0f) * g;
    az -= std::clamp(u[2], -1.0f, 1.0f) * g;
  } else {
    ay = (-T * cy / d - u[1] * drag / speed_div) / m;
  }
  u[0] += ax * dt;
  u[2] += az * dt;
  u[1] += (ay - g) * dt;
}

}  // namespace

void flt_class::add_cable_forces()
{
  if (is_user_acf == 0 || veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  // The user-aircraft pass keeps the line's tension and direction.
  if (ren.glider_tow_armed != 0 || ren.glider_tow_linked != 0)
    line_build_forces(ren.tow_line_force, 0.0f, v.acf_tow_hook_Y, v.acf_tow_hook_Z, ren.tow_line_dir[0],
                      ren.tow_line_dir[1], ren.tow_line_dir[2]);
  if (ren.winch_armed != 0 || ren.winch_linked != 0)
    line_build_forces(ren.tow_line_force, 0.0f, v.acf_win_hook_Y, v.acf_win_hook_Z, ren.tow_line_dir[0],
                      ren.tow_line_dir[1], ren.tow_line_dir[2]);
  if (v.acf_jett_is_slung != 0 && m_jettison > slung_min_mass)
    slung_load(*this, v);
  else
    ren.slung_len_was = 0.0f;
  if (cycle_dump_now != 0) prop_forcerep("After cable forces:");
}

void flt_class::add_arrest_and_catapult_forces()
{
  if (is_user_acf == 0) return;
  if (ren.arresting_engaged != 0) {
    // The wire sets the deceleration whatever the drag, and pulls the nose
    // toward the wire.
    const float F = m_total * ren.arresting_decel;
    faxil_aero = F;
    M_gear += -3.0f * F * std::sin(alpha * fm_deg_to_rad);
    N_gear += -3.0f * F * std::sin(beta * fm_deg_to_rad);
  }
  if (ren.cat_launching != 0) {
    double cx = 0.0, cy = 0.0, cz = 0.0;
    float heading = 0.0f;
    boat[0].current_cat_loc_for_acf(slot, &cx, &cy, &cz, &heading);
    fm_quat_from_euler(heading, theta, phi, q);
    // Pulled toward the moving catapult point with m_total newtons per
    // metre, never lifted.
    const float dx = static_cast<float>(cx - local_x);
    const float dy = static_cast<float>(cy - local_y);
    const float dz = static_cast<float>(cz - local_z);
    const fm_vec3 pull = fm_local_to_body(*this, dx, dy, dz);
    const float axial = pull.z;
    const float normal = pull.y;
    const float side = pull.x;
    faxil_gear += m_total * axial;
    fside_gear += m_total * side;
    fnrml_gear += m_total * std::min(normal, 0.0f);
    if (onground_any == 0) ren.cat_launching = 0;
  }
  if (cycle_dump_now != 0) gear_forcerep("After arrest-gear forces:");
}

void flt_class::add_water_scoop_forces()
{
  if (veh_link == nullptr) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float capacity = v.acf_m_jett;
  if (water_scoop_req != 0 && v.acf_jett_is_water != 0 && onground_any != 0 && m_jettison < capacity &&
      yter.wheels_are_wet(yter_checker_acf + slot) != 0) {
    const float k = capacity / scoop_fill_time;
    faxil_aero += k * groundspeed;  // the water picked up is brought to the aircraft's speed
    m_jettison += k * dt;
  }
  if ((v.acf_jett_is_water == 0 && v.acf_jett_is_ret == 0) || capacity <= 0.01f) {
    dump_water = 0;
  } else if (dump_water != 0) {
    m_jettison -= dump_rate * capacity * dt;
    if (m_jettison <= 0.0f) dump_water = 0;
  }
  m_jettison = std::clamp(m_jettison, 0.0f, std::max(capacity, 0.0f));
  if (cycle_dump_now != 0) aero_forcerep("After water skimming forces:");
}
