#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_position_check.h"
#include "fm/fm_quat.h"
#include "net/inet.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "weapons/boat.h"
#include "world/yter.h"

namespace {

constexpr float g0 = 9.79828f;
constexpr float load_limit_g = 1000.0f;
constexpr float ang_acc_limit = 100.0f;  // rad/s2
constexpr float rate_limit = 10.0f;      // rad/s
constexpr float hard_contact_g = 25.0f;
constexpr float reversal_floor = 0.01f;  // rad/s: smaller rates never count as a reversal
constexpr float slung_min_mass = 0.01f;  // kg: a lighter load is no load

float clamp_load(float force, float inv_mass)
{
  return std::clamp(force * inv_mass / g0, -load_limit_g, load_limit_g);
}

// A limit hit means full damping; the damping then always applies.
void limit_and_damp(float& v, float limit, float& d, float dt)
{
  if (std::fabs(v) > limit) {
    v = std::copysign(limit, v);
    d = 1.0f;
  }
  v *= 1.0f - d * dt;
}

}  // namespace

bool flt_class::integration_state_ok(int end_of_step)
{
  struct probe {
    float value;
    const char* what;
  };
  const probe probes[] = {
      {local_vx, "vx"},
      {local_vy, "vy"},
      {local_vz, "vz"},
      {static_cast<float>(local_x), "dob_x"},
      {static_cast<float>(local_y), "dob_y"},
      {static_cast<float>(local_z), "dob_z"},
  };
  // The end-of-step check looks at the position only.
  for (std::size_t i = end_of_step ? 3 : 0; i < std::size(probes); ++i) {
    if (std::isfinite(probes[i].value)) continue;
    const std::string path = veh_link ? veh_link->acf_path_rel : std::string();
    char slot_text[32];
    std::snprintf(slot_text, sizeof slot_text, "p=%f", static_cast<double>(slot));
    const std::string line1 =
        std::string(end_of_step ? "end-of-integ error #1! " : "standard-integ error #0! ") + probes[i].what;
    if (is_user_acf) {
      __MACIBM_alert(0, line1, path, slot_text, "Copy this down word-for-word and let Telvor know!", t_crash,
                     "fm/fm_calc", __LINE__);
      return false;
    }
    fm_freeze_lost_aircraft(*this, line1.c_str());
    return false;
  }
  return true;
}

void flt_class::move_slung_load()
{
  const veh_class& v = *veh_link;
  const float X = static_cast<float>(local_x), Y = static_cast<float>(local_y), Z = static_cast<float>(local_z);
  if (v.acf_jett_is_slung && m_jettison > slung_min_mass) {
    // The rope's attachment point, turned from aircraft axes into the world.
    const float* j = v.acf_jett_xyz;
    const float a = j[0] * cr + j[1] * sr;
    const float b = j[1] * cr - j[0] * sr;
    const float c = j[2] * cp + b * sp;
    ren.slung_hook_xyz[0] = X + a * ch - c * sh;
    ren.slung_hook_xyz[1] = Y + b * cp - j[2] * sp;
    ren.slung_hook_xyz[2] = Z + a * sh + c * ch;
    const float dt = xtim.frame_period;
    for (int i = 0; i < 3; ++i) ren.slung_load_xyz[i] += ren.slung_load_vxyz[i] * dt;
  } else {
    // No load yet: it waits under the aircraft, moving with it.
    ren.slung_load_xyz[0] = X;
    ren.slung_load_xyz[1] = Y - v.acf_slung_len;
    ren.slung_load_xyz[2] = Z;
    ren.slung_load_vxyz[0] = local_vx;
    ren.slung_load_vxyz[1] = local_vy;
    ren.slung_load_vxyz[2] = local_vz;
  }
}

bool flt_class::integrate_motion(float Jx, float Jy, float Jz)
{
  const float dt = xtim.frame_period;
  if (!integration_state_ok(0)) return false;

  if (!inet.override_forces) {
    faxil_total = faxil_prop + faxil_aero + faxil_gear;
    fside_total = fside_prop + fside_aero + fside_gear;
    fnrml_total = fnrml_prop + fnrml_aero + fnrml_gear;
    L_total = L_prop + L_aero + L_gear + L_mass;
    M_total = M_prop + M_aero + M_gear + M_mass;
    N_total = N_prop + N_aero + N_gear + N_mass;
  }

  // A design without mass gets no loads rather than infinite ones.
  const float inv_mass = m_total > 0.0f ? 1.0f / m_total : 0.0f;
  g_nrml = clamp_load(fnrml_total, inv_mass);
  g_axil = clamp_load(faxil_total, inv_mass);
  g_side = clamp_load(fside_total, inv_mass);

  // Forces are built about the reference point; the centre of gravity sits
  // cgz_ref_to_default behind it. Totals a plug-in owns are not rebuilt, so
  // the shift must not pile up in them step after step.
  const float cg_arm_m = cgz_ref_to_default * m_total;
  const float N_cg = N_total + g_side * g0 * cg_arm_m;
  const float M_cg = M_total + g_nrml * g0 * cg_arm_m;
  if (!inet.override_forces) {
    N_total = N_cg;
    M_total = M_cg;
  }

  // Waiting on the catapult, the aircraft rides the carrier.
  if (is_user_acf && ren.cat_attached) {
    const boat_class& carrier = boat[0];
    local_vx = carrier.vx;
    local_vy = carrier.vy;
    local_vz = carrier.vz;
    carrier.current_cat_loc_for_acf(slot, &local_x, &local_y, &local_z, &psi);
  }

  // Body accelerations into the local frame, then gravity towards the
  // planet's centre.
  const float s = g_side * g0, a = g_axil * g0, n = g_nrml * g0;
  const fm_vec3 acc = fm_body_to_local(*this, s, n, a);
  local_ax = acc.x;
  local_ay = acc.y;
  local_az = acc.z;
  const float X = static_cast<float>(local_x);
  const float Yc = static_cast<float>(local_y) + static_cast<float>(geoid.radius);
  const float Z = static_cast<float>(local_z);
  const float r = std::sqrt(X * X + Yc * Yc + Z * Z);
  if (r > 0.0f) {
    local_ax -= gravity_mss * X / r;
    local_ay -= gravity_mss * Yc / r;
    local_az -= gravity_mss * Z / r;
  }

  local_vx += local_ax * dt;
  local_vy += local_ay * dt;
  local_vz += local_az * dt;

  if (onground_any && std::sqrt(g_side * g_side + g_nrml * g_nrml + g_axil * g_axil) > hard_contact_g) {
    const float k = 1.0f - 5.0f * dt;
    local_vx *= k;
    local_vy *= k;
    local_vz *= k;
    rate_damp = 1.0f;
  }

  // Time compression moves the aircraft further without speeding it up.
  const double gs = static_cast<double>(dt) * static_cast<double>(xtim.ground_speed);
  local_x += local_vx * gs;
  local_y += local_vy * gs;
  local_z += local_vz * gs;

  if (veh_link && veh_link->acf_chute_s[0] > 0.0f && parachute_on)
    rate_damp = std::max(rate_damp, 0.1f * chute_deploy_ratio);

  // Euler's equations; a design without inertia about an axis gets no
  // angular acceleration about it.
  const float Ix = Jx, Iy = Jy, Iz = Jz;
  P_dot = Iz > 0.0f ? (L_total - Qrad * Rrad * (Iy - Ix)) / Iz : 0.0f;
  Q_dot = Ix > 0.0f ? (M_cg - Prad * Rrad * (Iz - Iy)) / Ix : 0.0f;
  R_dot = Iy > 0.0f ? (N_cg - Prad * Qrad * (Ix - Iz)) / Iy : 0.0f;
  limit_and_damp(P_dot, ang_acc_limit, rate_damp, dt);
  limit_and_damp(Q_dot, ang_acc_limit, rate_damp, dt);
  limit_and_damp(R_dot, ang_acc_limit, rate_damp, dt);

  Prad += P_dot * dt;
  Qrad += Q_dot * dt;
  Rrad += R_dot * dt;

  // A rate that keeps reversing sign is a numerical oscillation: damp it.
  float* const rates[3] = {&Prad, &Qrad, &Rrad};
  float* const prevs[3] = {&P_prev, &Q_prev, &R_prev};
  bool reversed = false;
  for (int i = 0; i < 3 && !reversed; ++i) {
    const float now = *rates[i];
    const float was = *prevs[i];
    reversed = std::fabs(was) > reversal_floor && std::fabs(now) > reversal_floor && (was > 0.0f) != (now > 0.0f);
    *prevs[i] = now;
  }
  rate_damp = reversed ? 2.0f * dt + (1.0f - 2.0f * dt) * rate_damp : (1.0f - 2.0f * dt) * rate_damp;

  limit_and_damp(Prad, rate_limit, rate_damp, dt);
  limit_and_damp(Qrad, rate_limit, rate_damp, dt);
  limit_and_damp(Rrad, rate_limit, rate_damp, dt);

  // Standing still on solid ground: stick to the surface's own motion
  // instead of creeping.
  const int checker = yter_checker_acf + slot;
  if (onground_any_was && !yter.wheels_are_wet(checker)) {
    float point[3], normal[3], surface_v[3];
    yter.ret_ter_y_full(local_x, local_y, local_z, checker, point, normal, surface_v);
    const float dvx = local_vx - surface_v[0], dvy = local_vy - surface_v[1], dvz = local_vz - surface_v[2];
    if (xtim.total_running_time > plg.vel_hold_off_time && std::sqrt(dvx * dvx + dvy * dvy + dvz * dvz) < 0.1f &&
        std::sqrt(local_ax * local_ax + local_az * local_az) < 0.5f && std::fabs(Rrad) < 0.1f &&
        std::fabs(R_dot) < 1.0f) {
      // This step's move rides with the surface too: kept, the push that
      // the lock holds would creep the aircraft along by a·dt² every step.
      local_x += (surface_v[0] - local_vx) * gs;
      local_z += (surface_v[2] - local_vz) * gs;
      local_vx = surface_v[0];
      local_vz = surface_v[2];
      Rrad = 0.0f;
      R_dot = 0.0f;
    }
  }

  // Attitude: this step's rotation, composed in body axes.
  fm_quat_step_rates(q, Prad, Qrad, Rrad, dt);
  fm_euler_from_quat(q, &psi, &theta, &phi);

  stab_probe_displace();

  sp = std::sin(theta * fm_deg_to_rad);
  cp = std::cos(theta * fm_deg_to_rad);
  sh = std::sin(psi * fm_deg_to_rad);
  ch = std::cos(psi * fm_deg_to_rad);
  sr = std::sin(phi * fm_deg_to_rad);
  cr = std::cos(phi * fm_deg_to_rad);

  if (veh_link) {
    const std::size_t stations = std::min<std::size_t>(24, veh_link->wpn.size());
    for (std::size_t w = 0; w < stations; ++w)
      if (veh_link->wpn[w].exists) veh_link->wpn[w].integ_wpn(slot, static_cast<int>(w));
  }

  derive_air_data();
  if (is_user_acf) move_slung_load();

  if (!integration_state_ok(1)) return false;
  fm_keep_good_position(*this);
  update_wing_flex();
  return true;
}
