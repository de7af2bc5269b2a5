/*
 * Turns heading, pitch and roll into rotation matrices, multiplies these and reads angles back.
 * back_euler_with_eulers chains three such rotations, while veh_orient_split reads a single
 * matrix. Both rely on the element layout and signs that veh_orient_from_eulers sets, so a change
 * there must be carried into both.
 */
#include "veh/veh_euler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float rad_to_deg = 57.295776f;
enum { X, Y, Z };

// For a rotation the transpose is the inverse, which back_euler_with_eulers uses to undo heading
// and pitch.
veh_orient transpose(const veh_orient& a)
{
  veh_orient t{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t.m[r][c] = a.m[c][r];
  return t;
}

}  // namespace

veh_orient veh_orient_from_eulers(float psi, float the, float phi)
{
  const float cp = std::cos(psi * deg_to_rad), sp = std::sin(psi * deg_to_rad);
  const float ct = std::cos(the * deg_to_rad), st = std::sin(the * deg_to_rad);
  const float cf = std::cos(phi * deg_to_rad), sf = std::sin(phi * deg_to_rad);
  return veh_orient{{{cp * cf + sp * st * sf, cp * sf - sp * st * cf, -sp * ct},
                     {-ct * sf, ct * cf, -st},
                     {sp * cf - cp * st * sf, sp * sf + cp * st * cf, cp * ct}}};
}

veh_orient operator*(const veh_orient& a, const veh_orient& b)
{
  veh_orient p{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) p.m[r][c] += a.m[r][k] * b.m[k][c];
  return p;
}

void veh_orient_split(const veh_orient& n, float& psi, float& the, float& phi)
{
  const float s = -n.m[Y][Z];
  // Rounding can carry s just past 1; the clamp keeps the square root real.
  const float c = std::sqrt(std::clamp(1.0f - s * s, 0.0f, 1.0f));
  if (c != 0.0f) {
    the = std::atan2(s, c) * rad_to_deg;
    psi = std::atan2(-n.m[X][Z], n.m[Z][Z]) * rad_to_deg;
    phi = std::atan2(-n.m[Y][X], n.m[Y][Y]) * rad_to_deg;
    return;
  }
  // With c at 0 only psi - phi (nose up) or psi + phi (nose down) can be recovered: heading 30
  // with roll 10 at pitch 90 comes back as heading 20, roll 0.
  the = s > 0.0f ? 90.0f : -90.0f;
  phi = 0.0f;
  psi = std::atan2(n.m[Z][X], n.m[X][X]) * rad_to_deg;
}

void back_euler_with_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2, float the3,
                            float* the, float phi1, float phi2, float phi3, float* phi)
{
  const veh_orient o = veh_orient_from_eulers(psi3, the3, phi3) * veh_orient_from_eulers(psi2, the2, phi2) *
                       veh_orient_from_eulers(psi1, the1, phi1);
  // Near vertical the heading rests on two tiny elements, but the roll is measured after that same
  // heading is undone, so the three angles together still describe o.
  float h = std::atan2(-o.m[X][Z], o.m[Z][Z]) * rad_to_deg;
  while (h < 0.0f) h += 360.0f;
  while (h > 360.0f) h -= 360.0f;
  const float p = std::atan2(-o.m[Y][Z], std::hypot(o.m[Y][X], o.m[Y][Y])) * rad_to_deg;
  // What heading and pitch leave over is a pure roll: R(0, 0, phi) has
  // (cos phi, sin phi) in its first row.
  const veh_orient rest = transpose(veh_orient_from_eulers(h, p, 0.0f)) * o;
  *psi = h;
  *the = p;
  *phi = std::atan2(rest.m[X][Y], rest.m[X][X]) * rad_to_deg;
}
