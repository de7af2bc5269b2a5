/*
 * Works out the air and motor forces on one weapon and, once it is released, the steering that
 * shapes them. force_wpn resets the guidance state until release, runs aerodynamics for released
 * or externally carried weapons, then calls fire_rounds and fly_rounds either way. aerodynamics
 * stores the attitude sines and the speed that aim_and_steer and motor_smoke read, so it must set
 * them first. A released weapon's results stay in fx_axis, fy_axis, fz_axis, L, M and N, while a
 * carried weapon's forces are added to its aircraft's totals.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "veh/veh.h"
#include "weapons/flar.h"
#include "weapons/wpn.h"
#include "weapons/wpn_frame.h"
#include "weapons/wpn_ground.h"

namespace {

constexpr float wpn_fuse_margin_m = 20.0f;
constexpr float wpn_time_point_max = 30.0f;

float clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }
// Falls in a straight line from 1 at zero to 0 at the limit and beyond: 15 against a limit of 30
// gives 0.5.
float authority(float value, float limit) { return std::clamp(1.0f - std::fabs(value) / limit, 0.0f, 1.0f); }
bool is_aam(int kind) { return kind >= wpn_aam_heat && kind <= wpn_aam_radar_launcher; }

}  // namespace

void wpn_class::force_wpn(int slot, int w)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size() || static_cast<std::size_t>(slot) >= veh.size())
    return;
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  const bool released = exists != 0 && free_flyer != 0 && fired != 0;
  // Repeated on each call until release, so the weapon leaves with centred fins, no decoy and the
  // target its aircraft held last. Clearing targ_seen keeps the fuse from comparing with an old
  // distance.
  if (!released) {
    rudd_int = elev_int = 0.0f;
    flare_index = -1;
    targ_seen = 0;
    rudd_rat = elev_rat = 0.0f;
    target_index = f.plane_target_index;
  }
  // This kind goes on following the aircraft's target after release; the others keep the one they
  // left with.
  if (type == wpn_aam_radar_launcher) target_index = f.plane_target_index;

  const veh_class& design = veh[static_cast<std::size_t>(slot)];
  const bool internal = w >= 0 && static_cast<std::size_t>(w) < design.wpna.size() &&
                        design.wpna[static_cast<std::size_t>(w)].v10_is_internal != 0;
  if (exists != 0 && free_flyer != 0 && (released || !internal)) aerodynamics(slot, w);
  fire_rounds(slot, w);
  fly_rounds(slot, w);
}

void wpn_class::aerodynamics(int slot, int w)
{
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  const bool released = fired != 0;
  const float dt = xtim.frame_period;
  sin_the = std::sin(the_wrl * fm_deg_to_rad);
  cos_the = std::cos(the_wrl * fm_deg_to_rad);
  sin_psi = std::sin(psi_wrl * fm_deg_to_rad);
  cos_psi = std::cos(psi_wrl * fm_deg_to_rad);
  sin_phi = std::sin(phi_wrl * fm_deg_to_rad);
  cos_phi = std::cos(phi_wrl * fm_deg_to_rad);
  L = M = N = 0.0f;

  // The air meets the weapon at minus its own velocity (calm air).
  const float rel[3] = {-vx, -vy, -vz};
  float u[3];
  wpn_to_body(psi_wrl, the_wrl, phi_wrl, rel, u);
  // The nose points to -z, so u[2] is positive when the air comes from ahead.
  const float alpha = std::atan2(u[1], u[2]);
  // fabs keeps beta within 90 degrees either way; air from behind shows up in alpha, which spans
  // the full circle.
  const float beta = std::atan2(u[0], std::fabs(u[2]));
  V_msc = std::sqrt(vx * vx + vy * vy + vz * vz);
  AV_msc = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);

  // Must come before the fin loop, which uses this frame's rudd_rat and elev_rat, and after
  // sin_phi, cos_phi and V_msc are set.
  if (released) aim_and_steer(slot, w);

  const float rho = wpn_density_at(slot, x, y, z);
  float lift = 0.0f, side = 0.0f, drag = 0.0f;
  body.get_part_forces(rho, f.speed_sound_ms, u[0], &lift, u[1], &side, u[2], &drag);
  if (released) {
    const float k = 1.0f / std::max(AV_msc, 1.0f);
    for (int i = 0; i < 3; ++i) air_dir[i] = u[i] * k;
    drag += AV_msc * AV_msc * mis_drag_chute_S * f.rho * 0.5f;
  }
  const float ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
  {
    // Here lift, side and drag hold the shares of the body and the chute only. The fins add their
    // own moments below, so moving this block past their loop would count them twice.
    const float X = body.aero_x_os, Y = body.aero_y_os, Z = body.aero_z_os;
    const float Fy = ca * lift + sa * drag;
    const float Fz = (ca * drag - sa * lift) * cb - sb * side;
    const float Fx = cb * side + sb * drag;
    L += Y * Fx - X * Fy;
    M += Y * Fz - Z * Fy;
    N += X * Fz - Z * Fx;
  }
  for (int p = 0; p < wpn_fin_pairs; ++p) {
    if (fin_semilen[p] <= 0.01f || (fin_root_chord[p] <= 0.01f && fin_tip_chord[p] <= 0.01f)) continue;
    for (int h = 0; h < 2; ++h) {
      const float s = h == 0 ? 1.0f : -1.0f;
      const float d = fin_dihed[p][h] * fm_deg_to_rad;
      const float cs = std::cos(fin_sweep[p] * fm_deg_to_rad);
      const float A = 0.5f * (fin_root_chord[p] + fin_tip_chord[p]) * fin_semilen[p] * cs * 0.75f;
      const float arm = 0.5f * fin_semilen[p] * cs + fin_long_arm[p];
      const float wc = cs * u[2];
      // Air speed square to the fin. The Qrad and Rrad terms add the fin's own swing about the
      // centre of gravity, which damps pitch and yaw.
      const float n = (Qrad * arm + u[1]) * std::cos(d) + s * (Rrad * arm + u[0]) * std::sin(d);
      const float q = (wc * wc + n * n) * rho * 0.5f;
      float th = std::atan(n / std::max(wc, 0.01f)) * fm_rad_to_deg;
      float r = -rudd_rat * std::sin(d) * s;
      const float e = std::cos(d) * elev_rat;
      float k = 1.0f;
      // A fin ahead of the centre of gravity must deflect the other way to turn the nose the same
      // way.
      if (arm < 0.0f) {
        r = -r;
        k = -1.0f;
      }
      th += (r - k * e) * fin_steer_deg[p] * std::sqrt(std::fabs(fin_ctrl_size[p]));
      // The lift coefficient grows by 0.075 per degree and stops at 1, near 13.3 degrees: 4
      // degrees give 0.3.
      const float l = clamp1(th * 0.075f) * A * q;
      const float dd = (th * th * 0.001f + 0.005f) * A * q;
      lift += std::cos(d) * l;
      side += l * std::sin(d) * s;
      drag += dd;
      M -= arm * (ca * std::cos(d) * l + sa * dd);
      N -= arm * (cb * l * std::sin(d) * s + sb * dd);
    }
  }
  const float fz_wind = ca * drag - sa * lift;
  fx_axis = cb * side + sb * fz_wind;
  fy_axis = ca * lift + sa * drag;
  fz_axis = cb * fz_wind - sb * side;
  thrust_now = 0.0f;

  if (released) {
    int burning = -1;
    if (mis_time_left[0] > 0.0f && mis_thrust[0] > 0.0f) {
      burning = 0;
    } else if ((mis_time_left[1] > 0.0f && mis_thrust[1] > 0.0f) || (mis_time_left[2] > 0.0f && mis_thrust[2] > 0.0f)) {
      // Takes the first phase with time left, even one without thrust: a phase 0 of 2 s and no
      // thrust runs down as a delay before phase 1.
      for (int k = 0; k < wpn_motor_phases && burning < 0; ++k)
        if (mis_time_left[k] > 0.0f) burning = k;
    }
    if (burning >= 0) {
      mis_time_left[burning] -= dt;
      thrust_now = mis_thrust[burning];
    }
    if (thrust_now > 0.0f) {
      fz_axis -= thrust_now;
      if (xtim.sim_tick[tick_0_025s] != 0) motor_smoke();
    }
    return;
  }

  // Still carried outside: the forces act on the aircraft at the attachment.
  const float aa = f.alpha * fm_deg_to_rad, ba = f.beta * fm_deg_to_rad;
  // Lift, side and drag are resolved through the aircraft's angles because they join the
  // aircraft's totals. They are added, so several weapons sum up.
  const float Fy = std::cos(aa) * lift + std::sin(aa) * drag;
  const float Fz = (std::cos(aa) * drag - std::sin(aa) * lift) * std::cos(ba) - std::sin(ba) * side;
  const float Fx = std::cos(ba) * side + std::sin(ba) * drag;
  f.faxil_aero += Fz;
  f.fnrml_aero += Fy;
  f.fside_aero += Fx;
  const veh_att_class& a = veh[static_cast<std::size_t>(slot)].wpna[static_cast<std::size_t>(w)];
  const float rx = a.v10_att_x_acf_prt_now - x_wpn_att();
  const float ry = a.v10_att_y_acf_prt_now - y_wpn_att();
  const float rz = a.v10_att_z_acf_prt_now - z_wpn_att();
  f.L_aero += ry * Fx - rx * Fy;
  f.M_aero += ry * Fz - rz * Fy;
  f.N_aero += rx * Fz - rz * Fx;
}

// The exhaust leaves the tail at 250 m/s against the weapon's heading.
void wpn_class::motor_smoke() const
{
  constexpr float exhaust_ms = 250.0f;
  constexpr int motor_smoke_kind = 24;
  // Forward is (sin psi cos the, sin the, -cos the cos psi), hence the plus sign on z: from a
  // weapon flying level along -z at 600 m/s, the puff starts at -350.
  puff.puff_spawn(x, y, z, vx - exhaust_ms * sin_psi * cos_the, vy - exhaust_ms * sin_the,
                  vz + exhaust_ms * cos_the * cos_psi, 0.15f * std::sqrt(std::fmax(total_weapon_mass_max, 0.0f)),
                  motor_smoke_kind, 4.0f);
}

void wpn_class::aim_and_steer(int slot, int w)
{
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  const float dt = xtim.frame_period;
  float aim[3] = {0.0f, 0.0f, 0.0f};
  float aim_speed = 0.0f;
  bool have_aim = false;
  if (is_aam(type) && target_index != slot && target_index >= 0 &&
      static_cast<std::size_t>(target_index) < flt.size()) {
    const flt_class& t = flt[static_cast<std::size_t>(target_index)];
    // Leads the target by the flight time found on the previous frame: 250 m/s and 4 s put the aim
    // 1000 m ahead.
    aim[0] = static_cast<float>(t.local_x) + t.local_vx * time_point;
    aim[1] = static_cast<float>(t.local_y) + t.local_vy * time_point;
    aim[2] = static_cast<float>(t.local_z) + t.local_vz * time_point;
    aim_speed = std::sqrt(t.local_vx * t.local_vx + t.local_vz * t.local_vz);
    have_aim = true;
    if (target_index == 0) {
      float err[3];
      wpn_aim_error(slot, w, x, z, err);
      for (int i = 0; i < 3; ++i) aim[i] += err[i];
    }
    // Decoys are looked for around the target itself, not its lead point.
    float decoy[3] = {static_cast<float>(t.local_x), static_cast<float>(t.local_y), static_cast<float>(t.local_z)};
    float decoy_speed = aim_speed;
    if (type == wpn_aam_heat) {
      flar.chase_a_flare(&flare_index, &decoy[0], &decoy[1], &decoy[2], &decoy_speed, flar_parachute);
      flar.chase_a_flare(&flare_index, &decoy[0], &decoy[1], &decoy[2], &decoy_speed, flar_flare);
    } else {
      flar.chase_a_flare(&flare_index, &decoy[0], &decoy[1], &decoy[2], &decoy_speed, flar_chaff);
    }
    if (flar.decoy_active(flare_index)) {
      // An active decoy replaces the whole aim, lead and aim error included.
      for (int i = 0; i < 3; ++i) aim[i] = decoy[i];
      aim_speed = decoy_speed;
    }
  }
  if (f.wepn.designated_set != 0 && (type == wpn_agm_gps || type == wpn_agb_gps || type == wpn_agb_laser)) {
    aim[0] = f.wepn.designated_x;
    aim[1] = f.wepn.designated_y;
    aim[2] = f.wepn.designated_z;
    aim_speed = 0.0f;
    have_aim = true;
  }
  // With nothing to aim at, rudd_rat and elev_rat keep their values, so the fins stay where they
  // were.
  if (!have_aim) return;

  const float D[3] = {aim[0] - x, aim[1] - y, aim[2] - z};
  const float d = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
  if (targ_seen != 0) {
    const float reach = (V_msc + aim_speed) * dt;
    // Fires while closing, with this distance and the last both inside the band. At 1200 m/s
    // combined and 0.02 s, reach is 24 m and the band 44 m, so 43 m then 20 m fires. An aim point
    // that jumps close in one frame does not.
    if (d < reach + wpn_fuse_margin_m && dist_point < reach + wpn_fuse_margin_m && d < dist_point)
      deto_wpn(slot, w, wpn_is_ground_kind(type) ? 1 : 0, reach);
  }
  targ_dx = D[0];
  targ_dy = D[1];
  targ_dz = D[2];
  dist_point = d;
  time_point = std::clamp(d / std::max(V_msc, 1.0f), 0.0f, wpn_time_point_max);
  targ_seen = 1;

  vel_psi = std::atan2(vx, -vz);
  vel_the = std::atan2(vy, std::sqrt(vx * vx + vz * vz));
  sin_vel_psi = std::sin(vel_psi);
  cos_vel_psi = std::cos(vel_psi);
  sin_vel_the = std::sin(vel_the);
  cos_vel_the = std::cos(vel_the);
  // Turns the line to the aim point into axes along the flight path, then by the weapon's roll, so
  // errors are measured from where it is going, not from its nose. In level, unrolled flight, 1000
  // m ahead and 1000 m right gives a del_psi of 45.
  const float h1 = cos_vel_psi * D[0] + sin_vel_psi * D[2];
  const float h2 = D[2] * cos_vel_psi - D[0] * sin_vel_psi;
  const float w1 = D[1] * cos_vel_the + sin_vel_the * h2;
  const float w2 = cos_vel_the * h2 - D[1] * sin_vel_the;
  const float e = cos_phi * h1 - sin_phi * w1;
  del_psi = std::atan2(e, -w2) * fm_rad_to_deg;
  del_the = std::atan2(cos_phi * w1 + sin_phi * h1, std::sqrt(e * e + w2 * w2)) * fm_rad_to_deg;
  // Kept up to date before the cone test, so the error rate is still right on the first frame back
  // inside the cone.
  const float psi_prev = del_psi_prev, the_prev = del_the_prev;
  del_psi_prev = del_psi;
  del_the_prev = del_the;

  if (std::sqrt(del_psi * del_psi + del_the * del_the) >= mis_cone_width || dt <= 0.0f) return;
  cone_flag = 0.1f;
  // Steers on the error expected 0.1 s ahead, less a damping share of the turn rate: 5 degrees
  // growing at 20 per second count as 7.
  float yc = clamp1(((del_psi - psi_prev) / dt * 0.1f + del_psi) * mis_crat_per_deg_bore -
                    fm_rad_to_deg * Rrad * mis_crat_per_degpersec);
  float pc = clamp1(((del_the - the_prev) / dt * 0.1f + del_the) * mis_crat_per_deg_bore -
                    fm_rad_to_deg * Qrad * mis_crat_per_degpersec);
  const float rel[3] = {-vx, -vy, -vz};
  float u[3];
  wpn_to_body(psi_wrl, the_wrl, phi_wrl, rel, u);
  const float alpha_deg = std::atan2(u[1], u[2]) * fm_rad_to_deg;
  const float beta_deg = std::atan2(u[0], std::fabs(u[2])) * fm_rad_to_deg;
  // Fades the command as the weapon turns fast or slips far: 90 degrees per second and 15 degrees
  // of beta each halve it, leaving a quarter.
  yc *= authority(Rrad * fm_rad_to_deg, 180.0f) * authority(beta_deg, 30.0f);
  pc *= authority(Qrad * fm_rad_to_deg, 180.0f) * authority(alpha_deg, 30.0f);
  // The 1 - |yc| factor stops the sum growing at full command. A yc of 0.5 over 0.02 s adds 0.02,
  // and the total stays within 0.1.
  rudd_int = std::clamp(rudd_int + yc * (1.0f - std::fabs(yc)) * dt * 4.0f, -0.1f, 0.1f);
  elev_int = std::clamp(elev_int + pc * (1.0f - std::fabs(pc)) * dt * 4.0f, -0.1f, 0.1f);
  rudd_rat = clamp1(0.5f * rudd_rat + 0.5f * (yc + rudd_int));
  elev_rat = clamp1(0.5f * elev_rat + 0.5f * (pc + elev_int));
}
