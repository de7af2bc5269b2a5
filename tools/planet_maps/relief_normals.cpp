#include "relief_normals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "map_colour.h"

namespace planet_maps {

namespace {

constexpr double metres_per_degree = 111320.0;
// Relief seen from orbit is too gentle to show; the slopes are steepened.
constexpr double exaggeration = 40.0;
// Near the poles a texel's east-west side shrinks to nothing; a floor keeps
// the slopes there from blowing up into streaks.
constexpr double min_parallel_scale = 0.1;

// The heights come from stepwise distances; a box blur, twice over, takes
// out the terraces those steps leave on long gentle slopes.
constexpr int blur_radius = 1;

globe_grid<float> blurred(const globe_grid<float>& in)
{
  const int w = in.width, h = in.height;
  globe_grid<float> across(w, h), out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum = 0.0f;
      for (int k = -blur_radius; k <= blur_radius; ++k) sum += in.at((x + k + w) % w, y);
      across.at(x, y) = sum / (2 * blur_radius + 1);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum = 0.0f;
      for (int k = -blur_radius; k <= blur_radius; ++k) sum += across.at(x, std::clamp(y + k, 0, h - 1));
      out.at(x, y) = sum / (2 * blur_radius + 1);
    }
  return out;
}

}  // namespace

rgba_picture relief_normals(const globe_grid<float>& raw)
{
  const globe_grid<float> metres = blurred(blurred(raw));
  const int w = metres.width, h = metres.height;
  rgba_picture out(w, h);
  const double north_m = 180.0 / h * metres_per_degree;
  for (int y = 0; y < h; ++y) {
    const double east_m =
        360.0 / w * metres_per_degree * std::max(min_parallel_scale, std::cos(metres.lat(y) * std::numbers::pi / 180.0));
    const int up = std::max(y - 1, 0), down = std::min(y + 1, h - 1);
    for (int x = 0; x < w; ++x) {
      const double dx = (metres.at((x + 1) % w, y) - metres.at((x + w - 1) % w, y)) / (2.0 * east_m);
      const double dy = (metres.at(x, up) - metres.at(x, down)) / ((down - up) * north_m);
      // Water (height 0) stays level however steep its shore.
      const bool level = raw.at(x, y) <= 0.0f;
      double nx = level ? 0.0 : -dx * exaggeration, ny = level ? 0.0 : -dy * exaggeration, nz = 1.0;
      const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= len, ny /= len, nz /= len;
      out.set(x, y, packed({127.5 + 127.5 * nx, 127.5 + 127.5 * ny, 127.5 + 127.5 * nz}));
    }
  }
  return out;
}

}  // namespace planet_maps
