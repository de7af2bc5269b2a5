#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "render/ren_water.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "veh/veh.h"

namespace {

constexpr float g_std = 9.79828f;
constexpr float water_density = 1000.0f;
constexpr float m_to_ft = 3.28084f;
constexpr float planing_speed = 15.0f;  // m/s: above it the flow breaks away behind a step
constexpr int puff_spray = 32;
constexpr float two_pi = 6.2831853f;

// Still water is the ground under the aircraft; animated water or the
// weather's procedural waves move it.
float water_height(const flt_class& f, float wx, float wz)
{
  float h = f.y_ground;
  if (REN_water_h(wx, wz, h)) return h;
  const float amp = f.wxr.wave_amplitude;
  // A wave needs a length; none means calm water.
  if (amp * m_to_ft <= 0.1f || !(f.wxr.wave_length > 0.0f)) return h;
  const int dir = ((f.wxr.wave_dir % 360) + 360) % 360;
  const float c = lookup_cos[dir];
  const float s = lookup_sin[dir];
  const float d = f.wxr.wave_speed * xtim.total_running_time;
  const float phase = ((wz - c * d) * c - s * (d * s + wx)) / f.wxr.wave_length;
  const float pa = std::fabs(phase);
  const auto k = static_cast<std::uint32_t>(pa);
  const float fr = pa - static_cast<float>(k);
  const float r = fm_clamp(fr < 0.5f ? 2.0f * fr : 2.0f * (1.0f - fr), 0.0f, 1.0f);
  const auto n = static_cast<std::uint32_t>(randrat_size);
  const float shifted = (randrat[k % n] * 0.5f - 0.25f) * r + pa;
  h += (randrat[(2u * k) % n] * 0.5f + 0.75f) * 0.5f * std::sin(two_pi * shifted) * amp;
  return h;
}

}  // namespace

int flt_class::handle_float_point(int n, int i, int j, int* step_flag)
{
  if (!veh_link || n < 0 || static_cast<std::size_t>(n) >= veh_link->part.size()) return 0;
  const veh_class& v = *veh_link;
  const veh_part_class& pr = v.part[static_cast<std::size_t>(n)];
  // The strip reads station i + 1 and ring points j - 1 and j + 1.
  if (i < 0 || i > std::min(pr.s_dim, part_sections) - 2 || j < 1 || j > std::min(pr.r_dim, part_points) - 2)
    return 0;
  auto geo = [&](int a, int b, int k) { return pr.geo_xyz[a][b][k]; };

  // 1: a bottom line that rises towards the back is a step.
  const float dz = std::max(geo(i + 1, j, 2) - geo(i, j, 2), 0.01f);
  const float dy = geo(i + 1, j, 1) - geo(i, j, 1);
  if (dy / dz > 0.0f) *step_flag = 1;

  // 2-5: the strip point and how deep it is in the water.
  float psi_p, the_p, phi_p, bx, by, bz;
  pr.get_part_attach(slot, n, static_cast<float>(i) + 0.5f, j, &psi_p, &the_p, &phi_p, &bx, &by, &bz);
  const fm_vec3 off = fm_body_to_local(*this, bx, by, bz);
  const float Wx = static_cast<float>(local_x) + off.x;
  const float Wy = static_cast<float>(local_y) + off.y;
  const float Wz = static_cast<float>(local_z) + off.z;
  const float e = water_height(*this, Wx, Wz) - Wy;
  if (e < 0.0f) return 0;

  // 6: the point's velocity and its heading relative to the aircraft's.
  const fm_vec3 rv = fm_body_to_local(*this, Prad * by - Rrad * bz, -Prad * bx - Qrad * bz, Rrad * bx + Qrad * by);
  const float Vx = rv.x + local_vx, Vy = rv.y + local_vy, Vz = rv.z + local_vz;
  const float U = std::sqrt(Vx * Vx + Vy * Vy + Vz * Vz);
  float hv = std::atan2(Vx, -Vz) * fm_rad_to_deg;
  if (hv < 0.0f) hv += 360.0f;
  float rel = psi - hv;
  while (rel > 180.0f) rel -= 360.0f;
  while (rel < -180.0f) rel += 360.0f;

  // 7-10: strip geometry.
  const float run = dy * sp + dz * cp;
  const float rise = dy * cp - dz * sp;
  float run_s = run;
  if (std::fabs(run_s) <= 0.01f) run_s = run_s >= 0.0f ? 0.01f : -0.01f;
  float slope = fm_clamp(rise / run_s, -1.0f, 1.0f);
  const float w = (geo(i, j - 1, 0) - geo(i, j + 1, 0)) * 0.5f;
  const float A = std::fabs(dz * w);
  float Af = std::max(0.0f, -rise * w);
  const float As = std::fabs(run * rise);
  float Cd, Av;
  if (*step_flag && U > planing_speed) {
    Cd = 0.0f;
    Af = 0.0f;
    slope = 0.0f;
    Av = 0.0f;
  } else {
    Cd = 0.0016f * A + 0.025f * Af;
    Av = A;
  }
  const float c_dead = (std::fabs(w) > 0.001f && std::fabs(dy) > 0.001f) ? w / std::sqrt(w * w + dy * dy) : 0.0f;

  // 11-12: drag, side force and the vertical force in local axes.
  const float q = 0.5f * water_density * U * U;
  const float srel = std::sin(rel / fm_rad_to_deg), crel = std::cos(rel / fm_rad_to_deg);
  const float D = (Cd + 0.25f * As * std::fabs(srel)) * q;
  const float S = 0.1f * As * srel * q * std::fabs(crel);
  const float Lv = e * A * water_density * g_std - Vy * std::fabs(Vy) * c_dead * Av * water_density -
                   U * U * slope * c_dead * Af * water_density;
  const float shv = std::sin(hv / fm_rad_to_deg), chv = std::cos(hv / fm_rad_to_deg);
  const float lim = m_total * g_std;
  const float Fx = fm_clamp(S * chv - D * shv, -lim, lim);
  const float Fy = fm_clamp(Lv, -lim, lim);
  const float Fz = fm_clamp(D * chv + S * shv, -lim, lim);

  // 13: into the gear column.
  const fm_vec3 B = fm_local_to_body(*this, Fx, Fy, Fz);
  fside_gear += B.x;
  fnrml_gear += B.y;
  faxil_gear += B.z;
  L_gear += by * B.x - bx * B.y;
  M_gear += by * B.z - bz * B.y;
  N_gear += bx * B.z - bz * B.x;

  // 14: spray, a few puffs a second. The puff list is shared by every
  // aircraft, so only the user's aircraft (on the main thread) throws it.
  if (is_user_acf && xtim.sim_tick[tick_0_1s] && U > 1.0f && fm_rand() < 0.2f) {
    const float size = std::sqrt(0.004f * U) * std::sqrt(w * w + rise * rise + run * run);
    if (size > 0.05f * v.acf_size_tot) puff.puff_spawn(Wx, Wy, Wz, Vx, Vy, Vz, size, puff_spray, 1.0f);
  }
  return 1;
}
