/*
 * Fills the table row by row: a row fixes the height and its two densities, a column the length of
 * a ray from there to the outer sphere. The length gives the ray's angle, the angle tells whether
 * the ray meets the ground, and a midpoint sum along the ray gives both depths.
 */
#include "shaders/ogl_optical_depth_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void OGL_fill_optical_depth(float* texels, int nx, int ny, float r0, float r1, float hr, float hm,
                            const od_table_rules& rules)
{
  const float s = 1.0f / (r1 - r0);
  // The longest chord of the outer sphere that just grazes the ground.
  const float span = 2.0f * std::sqrt(r1 * r1 - r0 * r0);
  // The bottom row sits a hair above the ground.
  const float floor_radius = r0 + 1e-6f;
  float* out = texels;
  for (int y = 0; y < ny; ++y) {
    // Dividing by ny, not ny - 1, keeps the top row below r1: of 128 rows the last lies 127/128 of
    // the way up. So d stays above 0 in column 0 and can be divided by.
    const float h = (static_cast<float>(y) / static_cast<float>(ny)) * (r1 - r0) + floor_radius;
    const float a = -(h - r0) * s;
    const float rho_r = std::exp(a / hr);
    const float rho_m = std::exp(a / hm);
    const float to_ground = h * h - r0 * r0;
    const float to_top = h * h - r1 * r1;
    for (int x = 0; x < nx; ++x) {
      const float d = (static_cast<float>(x) / static_cast<float>(nx)) * span + (r1 - h);
      // Law of cosines: the ray from the point that meets the outer sphere
      // after length d. Double precision: h^2 - r1^2 loses most digits in float.
      const double hd = h, dd = d, r1d = r1;
      // Solves r1^2 = h^2 + d^2 + 2hd cos for the cosine. In column 0, d is r1 - h, which gives
      // exactly 1, straight up; the clamp catches rounding beyond the range of acos.
      const double c_raw = (-dd - (hd * hd - r1d * r1d) / dd) / (2.0 * hd);
      const float theta = std::acos(static_cast<float>(std::clamp(c_raw, -1.0, 1.0)));
      if (std::isnan(theta))
        std::printf("X: %d Y: %d fHeight: %f Dist: %f, fCos: %f\n", x, y, static_cast<double>(h - r0),
                    static_cast<double>(d), c_raw);
      const float ux = std::cos(theta), uy = std::sin(theta);
      const float b = 2.0f * (h * ux);

      // Discriminant of t^2 + bt + h^2 - r0^2 = 0, the distances at which the ray's line meets the
      // ground. Only a positive root lies ahead of the point; an upward ray has b above 0 and so
      // none.
      const float d0 = b * b - 4.0f * to_ground;
      bool ground = false;
      if (d0 >= 0.0f) {
        const float root = std::sqrt(d0);
        ground = (-b - root) / 2.0f > 0.0f || (root - b) / 2.0f > 0.0f;
      }

      const float d1 = b * b - 4.0f * to_top;
      if (d1 < 0.0f) std::printf("WARNING: illegal ray shoot!!!");
      // The point lies inside the outer sphere, so the roots differ in sign and this is the one
      // ahead.
      const float length = (std::sqrt(d1) - b) / 2.0f;
      const float step = length / od_ray_samples;

      // Half a step in: a ray of 100 km is sampled at 1, 3, 5 ... 99 km.
      double px = h + 0.5 * step * ux, py = 0.5 * step * uy;
      float sum_r = 0.0f, sum_m = 0.0f;
      for (int i = 0; i < od_ray_samples; ++i) {
        const float alpha = (static_cast<float>(std::sqrt(px * px + py * py)) - r0) * s;
        // Rays into the ground pass below r0, where the exponential would grow without bound;
        // there the density is held at its ground value of 1.
        const float above = std::max(alpha, 0.0f);
        sum_r += std::exp(-above / hr);
        sum_m += std::exp(-above / hm);
        px += static_cast<double>(step) * ux;
        py += static_cast<double>(step) * uy;
      }
      float tau_r = s * step * sum_r;
      float tau_m = s * step * sum_m;
      if (ground) {
        tau_r *= rules.occlude_factor;
        tau_m *= rules.occlude_factor;
      }
      if (!rules.true_depth) {
        tau_r = std::exp(-tau_r);
        tau_m = std::exp(-tau_m);
      }
      out[0] = rho_r;
      out[1] = tau_r;
      out[2] = rho_m;
      out[3] = tau_m;
      out += 4;
    }
  }
}
