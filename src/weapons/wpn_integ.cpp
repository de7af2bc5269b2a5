/*
 * Moves a weapon on by one frame and ends it when it must go. integ_wpn keeps an unreleased weapon
 * attached; a released one is pushed by the body-axis forces and moments already stored in it, so
 * the force step has to run first. Its exits through deto_wpn clear exists, after which later
 * calls return at once.
 */
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weapons/deto.h"
#include "weapons/wpn.h"
#include "weapons/wpn_ground.h"
#include "weapons/wpn_frame.h"
#include "weapons/wpn_ground.h"

namespace {

constexpr float wpn_gravity = 9.79828f;
constexpr float wpn_overspin_rad_s = 1000.0f;
constexpr int wpn_explosions_per_deto = 50;
constexpr float wpn_hit_margin_m = 40.0f;

}  // namespace

void wpn_class::integ_wpn(int slot, int w)
{
  if (exists == 0) return;
  if (free_flyer == 0 || fired == 0) {
    attach_wpn(slot, w);
    if (type == wpn_laser || type == wpn_death_laser) laser_hits(slot);
    return;
  }
  // Also protects the divisions by mass below.
  if (total_weapon_mass_now < 0.01f) {
    deto_wpn(slot, w, 0, 0.0f);
    return;
  }
  const float dt = xtim.frame_period;
  const float m = total_weapon_mass_now;
  const float f_body[3] = {fx_axis, fy_axis, fz_axis};
  float f_local[3];
  wpn_to_parent(psi_wrl, the_wrl, phi_wrl, f_body, f_local);
  vx += f_local[0] / m * dt;
  vy += (f_local[1] / m - wpn_gravity) * dt;
  vz += f_local[2] / m * dt;
  x += vx * dt;
  y += vy * dt;
  z += vz * dt;

  Prad = -phi_wrl * dt;
  // The inertia is per unit of mass, hence the product with m. At zero, as for a body without
  // skin, the rate is left alone instead of dividing by zero.
  if (Jxx_unitmass > 0.0f) Qrad += M / (m * Jxx_unitmass) * dt;
  if (Jyy_unitmass > 0.0f) Rrad += N / (m * Jyy_unitmass) * dt;
  float delta[4];
  fm_quat_from_half_angles(dt * Prad * 0.5f, dt * Qrad * 0.5f, dt * Rrad * 0.5f, delta);
  const float was[4] = {q1, q2, q3, q4};
  float q[4];
  // The small turn goes on the right because its rates are about the weapon's own axes.
  fm_quat_mul(was, delta, q);
  const float n2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  const float k = std::sqrt(1.0f / std::max(n2, 0.1f));
  q1 = q[0] * k;
  q2 = q[1] * k;
  q3 = q[2] * k;
  q4 = q[3] * k;
  const float qn[4] = {q1, q2, q3, q4};
  fm_euler_from_quat(qn, &psi_wrl, &the_wrl, &phi_wrl);

  if (std::sqrt(Prad * Prad + Qrad * Qrad + Rrad * Rrad) > wpn_overspin_rad_s) {
    deto_wpn(slot, w, 0, 0.0f);
    return;
  }
  if (!wpn_inside_scenery(x, z)) return;  // flies on until something else ends it
  const float ground = wpn_ground_height(x, y, z, slot, w);
  if (ground > y) {
    // Raised to the surface first, so the explosion and crater sit on the ground and not below it.
    y = ground;
    deto_wpn(slot, w, 1, 0.0f);
  }
}

void wpn_class::deto_wpn(int slot, int w, int crater, float radius)
{
  if (fuel_warhead_mass_max > 0.0f) {
    // Effects grow with the root of the mass: 100 kg gives a crater of 10 and explosions of 2.
    const float size = std::sqrt(fuel_warhead_mass_max);
    for (int i = 0; i < wpn_explosions_per_deto; ++i) deto.deto_add(slot, w, deto_explosion, x, y, z, 0.2f * size, 1.0f, 0.0f);
    if (crater != 0) deto.deto_add(slot, w, deto_crater, x, y, z, size, 1.0f, 0.0f);
    const float reach = radius + wpn_hit_margin_m;
    for (std::size_t p = 0; p < flt.size(); ++p) {
      if (!wpn_visited_slot(static_cast<int>(p))) continue;
      const flt_class& t = flt[p];
      const double dx = t.local_x - x, dy = t.local_y - y, dz = t.local_z - z;
      if (dx * dx + dy * dy + dz * dz < static_cast<double>(reach) * reach) deto.deto_hit_acf(static_cast<int>(p));
    }
  }
  exists = 0;
}
