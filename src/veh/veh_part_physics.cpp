// Areas, shell inertia, skin points on the aircraft and aerodynamic forces
// of one body part.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "veh/veh.h"
#include "veh/veh_euler.h"
#include "veh/veh_part.h"

namespace {

constexpr int first_nacelle = 77;
constexpr int last_nacelle = 84;

// A station or ring count from the file, kept to what the arrays hold.
int bounded(int n, int size) { return std::clamp(n, 0, size); }

struct vec3 {
  float x, y, z;
};

vec3 point(const veh_part_class& p, int i, int j)
{
  return {p.geo_xyz[i][j][0], p.geo_xyz[i][j][1], p.geo_xyz[i][j][2]};
}

}  // namespace

void veh_part_class::get_part_mi_s(float x0, float y0, float z0, float* area, float* Jx, float* Jy, float* Jz)
{
  const int S = bounded(s_dim, part_sections);
  const int r = bounded(r_dim, part_points) / 2;
  auto X = [this](int i, int j) { return geo_xyz[i][j][0]; };
  auto Y = [this](int i, int j) { return geo_xyz[i][j][1]; };
  auto Z = [this](int i, int j) { return geo_xyz[i][j][2]; };

  // Only one side of the symmetric part is stored; the mirror side doubles
  // the section and shell sums.
  float front = 0.0f, side = 0.0f, top = 0.0f;
  for (int i = 1; i < S; ++i) {
    float section = 0.0f;
    for (int j = 1; j < r; ++j) {
      section += (X(i, j) + X(i, j - 1)) * (Y(i, j - 1) - Y(i, j));
      const float dz = (Z(i, j) + Z(i, j - 1)) / 2.0f - (Z(i - 1, j) + Z(i - 1, j - 1)) / 2.0f;
      side += std::max(0.0f, ((Y(i - 1, j - 1) - Y(i - 1, j)) + (Y(i, j - 1) - Y(i, j))) / 2.0f * dz);
      top += std::fabs(((X(i - 1, j) - X(i - 1, j - 1)) + (X(i, j) - X(i, j - 1))) / 2.0f * dz);
    }
    front = std::max(front, section);
  }
  area_frnt = front;
  area_side = side;
  area_vert = top;

  float sum_y = 0.0f, sum_z = 0.0f, sum_a = 0.0f;
  auto add_triangle = [&](vec3 p0, vec3 p1, vec3 p2) {
    const vec3 a{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    const vec3 b{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
    const vec3 n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const float dA = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);  // twice the triangle: both sides
    const float cx = (p0.x + p1.x + p2.x) / 3.0f + x0;
    const float cy = (p0.y + p1.y + p2.y) / 3.0f + y0;
    const float cz = (p0.z + p1.z + p2.z) / 3.0f + z0;
    *area += dA;
    *Jx += (cy * cy + cz * cz) * dA;
    *Jy += (cx * cx + cz * cz) * dA;
    *Jz += (cx * cx + cy * cy) * dA;
    sum_y += cy * dA;
    sum_z += cz * dA;
    sum_a += dA;
  };
  for (int i = 0; i + 1 < S; ++i)
    for (int j = 1; j < r; ++j) add_triangle(point(*this, i, j - 1), point(*this, i, j), point(*this, i + 1, j));
  for (int i = 0; i + 1 < S; ++i)
    for (int j = 1; j < r; ++j)
      add_triangle(point(*this, i, j - 1), point(*this, i + 1, j - 1), point(*this, i + 1, j));

  aero_x_os = x0;
  // A part without skin has no centroid of its own: it acts where it sits.
  aero_y_os = sum_a > 0.0f ? sum_y / sum_a : y0;
  aero_z_os = sum_a > 0.0f ? sum_z / sum_a : z0;
}

void veh_part_class::get_part_attach(int slot, int n, float t, int j, float* psi, float* the, float* phi, float* x,
                                     float* y, float* z) const
{
  // A nacelle hangs on its engine, which turns with the engine's heading
  // and tilts with the nacelle.
  float parent_psi = 0.0f, parent_the = 0.0f;
  if (n >= first_nacelle && n <= last_nacelle && slot >= 0 && slot < static_cast<int>(veh.size()) &&
      slot < static_cast<int>(flt.size())) {
    const std::size_t k = static_cast<std::size_t>(n - first_nacelle);
    const veh_class& design = veh[static_cast<std::size_t>(slot)];
    if (k < design.part.size()) parent_psi = design.part[k].part_psi;
    parent_the = flt[static_cast<std::size_t>(slot)].engn[k].nacelle_vertical_angle_deg;
  }
  back_euler_with_eulers(part_psi, parent_psi, 0.0f, psi, part_the, parent_the, 0.0f, the, part_phi, 0.0f, 0.0f, phi);

  // Indices from the caller stay inside the stored grid.
  const float tt = std::isfinite(t) ? std::clamp(t, 0.0f, static_cast<float>(part_sections - 1)) : 0.0f;
  const int i0 = static_cast<int>(tt);
  const int i1 = std::min(i0 + 1, part_sections - 1);
  const int jj = std::clamp(j, 0, part_points - 1);
  const float w0 = std::clamp(1.0f - (tt - static_cast<float>(i0)), 0.0f, 1.0f);
  const float w1 = 1.0f - w0;
  const vec3 a0 = point(*this, i0, jj);
  const vec3 a1 = point(*this, i1, jj);
  const vec3 p{w0 * a0.x + w1 * a1.x, w0 * a0.y + w1 * a1.y, w0 * a0.z + w1 * a1.z};

  const float sps = std::sin(*psi * fm_deg_to_rad), cps = std::cos(*psi * fm_deg_to_rad);
  const float sth = std::sin(*the * fm_deg_to_rad), cth = std::cos(*the * fm_deg_to_rad);
  const float sph = std::sin(*phi * fm_deg_to_rad), cph = std::cos(*phi * fm_deg_to_rad);
  const float a = p.x * cph + p.y * sph;
  const float b = p.y * cph - p.x * sph;
  const float c = p.z * cth + b * sth;
  *x = a * cps - c * sps + part_x;
  *y = b * cth - p.z * sth + part_y;
  *z = a * sps + c * cps + part_z;
}

void veh_part_class::get_part_forces(float rho, float a, float u, float* Fn, float v, float* Fs, float w,
                                     float* Fd) const
{
  const float V = std::sqrt(u * u + v * v + w * w);
  const float q = 0.5f * rho * V * V;

  const float gamma = std::atan2(std::sqrt(u * u + v * v), w);  // total flow angle off the part's axis
  const float alpha = std::atan2(v, std::sqrt(u * u + w * w));
  const float beta = std::atan2(u, std::sqrt(v * v + w * w));
  const float cg = std::cos(gamma);
  *Fn = 0.01f * (alpha * fm_rad_to_deg) * std::cos(alpha) * cg * cg * area_vert * q;
  *Fs = 0.01f * (beta * fm_rad_to_deg) * std::cos(beta) * cg * cg * area_side * q;

  // Drag area grows from the front area in axial flow to the mean of the
  // plan and side areas in cross flow.
  const float sg = std::fabs(std::sin(gamma));
  const float Am = (area_vert + area_side) / 2.0f;
  const float lo = std::min(area_frnt, Am), hi = std::max(area_frnt, Am);
  const float A = std::clamp(area_frnt + sg * (Am - area_frnt), lo, hi);

  const float M = V / std::max(a, 1.0f);
  const float k = M < 0.0f ? 1.0f : (M > 0.8f ? 0.36f : 1.0f - M * M);
  float f = 1.0f / std::sqrt(k);
  if (M > 0.8f) f += 2.5f * (M - 0.8f) * (M - 0.8f);
  *Fd = q * A * (0.27f * f * sg + part_cd);
}
