// Smoothing a body a step at a time: each call moves every unlocked point
// a fixed share of the way toward a regular shape.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "hwr_body_radius.h"
#include "hwr_undo.h"
#include "veh/veh_part.h"

namespace {

constexpr float pull = 0.2f;          // share of the way toward the ellipse per step
constexpr float along_pull = 0.1f;    // share of the way toward the straight line along the body
constexpr float min_spacing = 0.0001f;
constexpr float rad_lo = 0.01f, rad_hi = 9.9e9f;

bool unlocked(const veh_part_class& b, int s, int r) { return b.locked[s][r] == 0; }
float& X(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][0]; }
float& Y(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][1]; }
float& Z(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][2]; }

void smooth_along(veh_part_class& b)
{
  for (int s = 1; s <= b.s_dim - 2; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      const float z0 = Z(b, s - 1, r), z1 = Z(b, s, r), z2 = Z(b, s + 1, r);
      if (!(z0 < z1 && z1 < z2) || !unlocked(b, s, r)) continue;
      const float d1 = z1 - z0, d2 = z2 - z1, D = std::max(z2 - z0, min_spacing);
      const float x_lin = (X(b, s - 1, r) * d2 + X(b, s + 1, r) * d1) / D;
      const float y_lin = (Y(b, s - 1, r) * d2 + Y(b, s + 1, r) * d1) / D;
      X(b, s, r) += along_pull * (x_lin - X(b, s, r));
      Y(b, s, r) += along_pull * (y_lin - Y(b, s, r));
    }
}

void toward_ellipse(veh_part_class& b)
{
  const int n = b.r_dim;
  if (n <= 2) return;
  for (int s = 0; s < b.s_dim; ++s) {
    const float yc = b.smoothit_ret_y_center(s);
    const float a = X(b, s, (n - 2) / 4);
    const float half_height = (Y(b, s, 0) - Y(b, s, (n - 2) / 2)) / 2.0f;
    for (int r = 0; r < n; ++r) {
      if (!unlocked(b, s, r)) continue;
      const int i = r < n / 2 ? r : r - 1;
      const double theta = 2.0 * std::numbers::pi * i / (n - 2);
      X(b, s, r) = static_cast<float>((1.0f - pull) * X(b, s, r) + pull * (a * std::sin(theta)));
      Y(b, s, r) = static_cast<float>((1.0f - pull) * Y(b, s, r) + pull * (yc + half_height * std::cos(theta)));
    }
  }
}

void keep_size(veh_part_class& b, float ratio)
{
  for (int s = 0; s < b.s_dim; ++s) {
    const float yc = b.smoothit_ret_y_center(s);
    for (int r = 0; r < b.r_dim; ++r) {
      if (!unlocked(b, s, r)) continue;
      X(b, s, r) *= ratio;
      Y(b, s, r) = yc + (Y(b, s, r) - yc) * ratio;
    }
  }
}

// Each cross-section becomes a flat cut through the body: its points'
// positions along the body move toward the line between its top and bottom.
void straighten(veh_part_class& b)
{
  const int n = b.r_dim, m = n / 2;
  if (n <= 0) return;
  for (int s = 0; s < b.s_dim; ++s) {
    const float z0 = Z(b, s, 0), zm = Z(b, s, m);
    for (int r = 0; r < n; ++r) {
      float target = (z0 + zm) / 2.0f;
      if (r <= m && m != 0) target = z0 + (zm - z0) * static_cast<float>(r) / static_cast<float>(m);
      if (r > m && n != m) target = zm + (z0 - zm) * static_cast<float>(r - m) / static_cast<float>(n - m);
      if (unlocked(b, s, r)) Z(b, s, r) = (1.0f - pull) * Z(b, s, r) + pull * target;
    }
  }
}

void clamp_to_radius(veh_part_class& b)
{
  const float R = HWR_body_radius(b);
  for (int s = 0; s < b.s_dim; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      if (!unlocked(b, s, r)) continue;
      X(b, s, r) = std::clamp(X(b, s, r), -R, R);
      Y(b, s, r) = std::clamp(Y(b, s, r), -R, R);
    }
}

}  // namespace

float veh_part_class::smoothit_ret_y_center(int station) const
{
  if (r_dim <= 0 || station < 0 || station >= part_sections) return 0.0f;
  float sum = 0.0f;
  for (int r = 0; r < r_dim; ++r) sum += geo_xyz[station][r][1];
  return sum / static_cast<float>(r_dim);
}

float veh_part_class::smoothit_ret_ave_rad() const
{
  // Over the inner stations; a body without any (a file may give one) has
  // no mean radius, and the lower bound keeps the size step finite.
  double sum = 0.0;
  int count = 0;
  for (int s = 1; s <= s_dim - 2; ++s) {
    const float yc = smoothit_ret_y_center(s);
    for (int r = 0; r < r_dim; ++r) {
      const double dx = geo_xyz[s][r][0], dy = geo_xyz[s][r][1] - yc;
      sum += std::sqrt(dx * dx + dy * dy);
      ++count;
    }
  }
  const float mean = count > 0 ? static_cast<float>(sum / count) : 0.0f;
  return std::clamp(mean, rad_lo, rad_hi);
}

void veh_part_class::smoothit(int mode)
{
  UNDO_BeginCommand("Smooth part.");
  s_dim = std::clamp(s_dim, 0, part_sections);
  r_dim = std::clamp(r_dim, 0, part_points);
  const float before = smoothit_ret_ave_rad();
  if (mode != 0 && s_dim >= 3) smooth_along(*this);
  toward_ellipse(*this);
  const float after = smoothit_ret_ave_rad();
  if (mode != 0) keep_size(*this, before / after);
  straighten(*this);
  clamp_to_radius(*this);
  UNDO_CompleteCommand();
}
