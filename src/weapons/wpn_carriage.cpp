/*
 * Keeps a weapon's state while it hangs on its aircraft: restores it after its file is read,
 * reports its mass and estimated range, and places it on its attachment. Placement goes from mount
 * angles to aircraft axes and then to the world, and ends by copying the aircraft's motion. The
 * range and placement methods look up design and flight state by the same aircraft slot and check
 * the indices first.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "veh/veh.h"
#include "weapons/wpn.h"
#include "weapons/wpn_frame.h"

void wpn_class::unload_wpn() { exists = 0; }

void wpn_class::reload_wpn(int)
{
  targ_seen = 0;
  thrust_now = 0.0f;
  fired = 0;
  reserved_flag = 0;
  rudd_int = elev_int = 0.0f;
  total_weapon_mass_now = total_weapon_mass_max;
  fuel_warhead_mass_now = fuel_warhead_mass_max;
  for (int k = 0; k < wpn_motor_phases; ++k) mis_time_left[k] = mis_duration[k];
  // A count from a file becomes a whole number of rounds in int range.
  constexpr float most_rounds = 1.0e9f;
  // Infinity and NaN become 0 and the rest is clamped before the cast, because converting a float
  // outside int range is undefined.
  const float rounds = std::isfinite(bul_rounds_max) ? std::clamp(bul_rounds_max, 0.0f, most_rounds) : 0.0f;
  bul_rounds = rounds_prev = static_cast<int>(rounds);
  exists = file_ok;
}

float wpn_class::mass_wpn() const
{
  // added_mass counts even after the weapon has left. Kinds that stay on also add
  // total_weapon_mass_max for each round: 200 rounds of 0.1 kg add 20 kg.
  float m = added_mass;
  if (exists != 0 && (free_flyer == 0 || fired == 0)) m += total_weapon_mass_now;
  if (wpn_stays_on(type)) m += static_cast<float>(bul_rounds) * total_weapon_mass_max;
  return m;
}

float wpn_class::range_wpn(int slot, int w) const
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size() || static_cast<std::size_t>(slot) >= flt.size())
    return 0.0f;
  const veh_class& design = veh[static_cast<std::size_t>(slot)];
  if (w < 0 || static_cast<std::size_t>(w) >= design.wpn.size()) return 0.0f;
  const wpn_class& rec = design.wpn[static_cast<std::size_t>(w)];
  const float m = rec.total_weapon_mass_max;
  const float cd = rec.body.part_cd;
  const float area = 1.5f * rec.body.area_frnt;
  // These limits also keep the divisions by mass and drag below away from zero.
  if (cd <= 0.01f || area <= 0.00001f || m <= 0.0f) return 0.0f;

  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  const float rho_launcher = wpn_density_at(slot, 0.0f, f.ele_mtr, 0.0f);
  const int t = f.plane_target_index;
  // Without a valid target the launcher's air density stands for both ends of the flight.
  float rho_target = rho_launcher;
  if (t >= 0 && static_cast<std::size_t>(t) < flt.size())
    rho_target = wpn_density_at(t, 0.0f, flt[static_cast<std::size_t>(t)].ele_mtr, 0.0f);
  const float D = (rho_launcher + rho_target) * 0.5f * cd * area;
  if (D <= 0.0f) return 0.0f;

  float u[wpn_motor_phases + 1] = {0.0f};
  float range = 0.0f;
  // Each phase ends at the lower of two speeds: the start speed plus thrust over mass times
  // duration, or the speed at which drag equals thrust. The distance is the mean speed times the
  // duration. From rest, 1000 N on 100 kg for 10 s gives 100 m/s if drag allows it, and 500 m. A
  // phase without thrust ends at speed 0.
  for (int k = 0; k < wpn_motor_phases; ++k) {
    const float T = mis_thrust[k];
    const float tk = mis_duration[k];
    u[k + 1] = std::min(u[k] + T / m * tk, std::sqrt(2.0f * std::max(T, 0.0f) / D));
    range += (u[k] + u[k + 1]) * 0.5f * tk;
  }
  return range;
}

void wpn_class::attach_wpn(int slot, int w)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size() || static_cast<std::size_t>(slot) >= flt.size())
    return;
  const veh_class& design = veh[static_cast<std::size_t>(slot)];
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  if (w < 0 || static_cast<std::size_t>(w) >= design.wpna.size()) return;
  const veh_att_class& a = design.wpna[static_cast<std::size_t>(w)];

  psi_con = a.v10_att_psi_now;
  the_con = a.v10_att_the_now;
  phi_con = a.v10_att_phi_now;
  // An armed gun is steered by the yoke, up to its maximum deflection at full travel; unarmed, it
  // stays at the mount's angles.
  if (type == wpn_gun && f.wepn.gun_armed() != 0) {
    psi_con += gun_del_psi_deg_max * f.yoke_roll_ratio;
    the_con += gun_del_the_deg_max * f.yoke_pitch_ratio;
  }
  wpn_compose(psi_con, the_con, phi_con, 0.0f, 0.0f, 0.0f, &psi, &the, &phi);

  // The arms run from the centre of gravity to the attachment, so they are negated to go back.
  // Turned into aircraft axes and added to the mount's position, they give the centre of gravity,
  // which is then turned by the aircraft's attitude and added to its position.
  const float arm[3] = {-x_wpn_att(), -y_wpn_att(), -z_wpn_att()};
  float on_acf[3];
  wpn_to_parent(psi, the, phi, arm, on_acf);
  on_acf[0] += a.v10_att_x_acf_prt_now;
  on_acf[1] += a.v10_att_y_acf_prt_now;
  on_acf[2] += a.v10_att_z_acf_prt_now;
  float local[3];
  wpn_to_parent(f.psi, f.theta, f.phi, on_acf, local);
  x = static_cast<float>(f.local_x) + local[0];
  y = static_cast<float>(f.local_y) + local[1];
  z = static_cast<float>(f.local_z) + local[2];

  wpn_compose(psi, the, phi, f.psi, f.theta, f.phi, &psi_wrl, &the_wrl, &phi_wrl);
  vx = f.local_vx;
  vy = f.local_vy;
  vz = f.local_vz;
  Prad = f.Prad;
  Qrad = f.Qrad;
  Rrad = f.Rrad;
  // The quaternion is rebuilt from the world angles so that both forms of the attitude agree.
  float q[4];
  fm_quat_from_euler(psi_wrl, the_wrl, phi_wrl, q);
  q1 = q[0];
  q2 = q[1];
  q3 = q[2];
  q4 = q[3];
}
