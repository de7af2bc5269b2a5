#include "mars_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "globe_grid.h"
#include "map_colour.h"
#include "sphere_noise.h"

namespace planet_maps {

namespace {

constexpr colour bright_dust{206, 128, 78};
constexpr colour plains{178, 98, 58};
constexpr colour dark_region{98, 62, 46};
constexpr colour cap{242, 238, 232};
constexpr int crater_count = 260;

struct crater {
  sphere_point centre;
  double radius;  // chord length on the unit sphere
};

// A fixed list, so the map is the same at every build.
std::vector<crater> craters()
{
  std::vector<crater> list;
  std::uint32_t state = 0x5EED1234u;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
  };
  for (int i = 0; i < crater_count; ++i) {
    const double lon = next() * 360.0 - 180.0;
    const double lat = std::asin(next() * 2.0 - 1.0) * 180.0 / std::numbers::pi;
    // Many small craters, few large ones.
    const double radius = 0.008 + 0.06 * std::pow(next(), 4.0);
    list.push_back({on_sphere(lon, lat), radius});
  }
  return list;
}

// Darker floor, lighter rim: a factor per texel, 1 away from any crater.
// Each crater touches only the texels of its own box.
globe_grid<double> crater_shades(int width, int height)
{
  globe_grid<double> k(width, height, 1.0);
  for (const crater& c : craters()) {
    const double reach = std::asin(std::min(1.0, c.radius * 1.3)) * 180.0 / std::numbers::pi;
    const double lat = std::asin(c.centre.z) * 180.0 / std::numbers::pi;
    const int y0 = std::max(0, static_cast<int>((90.0 - lat - reach) / 180.0 * height));
    const int y1 = std::min(height - 1, static_cast<int>((90.0 - lat + reach) / 180.0 * height) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < width; ++x) {
        const sphere_point p = on_sphere(k.lon(x), k.lat(y));
        const double dx = p.x - c.centre.x, dy = p.y - c.centre.y, dz = p.z - c.centre.z;
        const double r = std::sqrt(dx * dx + dy * dy + dz * dz) / c.radius;
        if (r > 1.3) continue;
        k.at(x, y) *= r < 0.85 ? 0.82 + 0.1 * r : 1.0 + 0.18 * (1.0 - std::abs(r - 1.0) / 0.3);
      }
  }
  return k;
}

}  // namespace

rgba_picture make_mars_map(int width, int height)
{
  const globe_grid<double> rims = crater_shades(width, height);
  rgba_picture out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double lon = rims.lon(x), lat = rims.lat(y);
      const sphere_point p = on_sphere(lon, lat);
      const double n = fractal_noise(p, 3.0, 6, 71);
      // Dark regions favour the band from about 45 S to 25 N.
      const double band = smoothstep(-55.0, -35.0, lat) * (1.0 - smoothstep(15.0, 35.0, lat));
      const double dark = smoothstep(0.52, 0.62, n + 0.08 * band);
      colour c = blend(blend(bright_dust, plains, fractal_noise(p, 8.0, 4, 83)), dark_region, dark * 0.85);
      c = shade(c, rims.at(x, y) * (0.94 + 0.12 * value_noise(p, 120.0, 97)));
      const double wobble = (fractal_noise(p, 12.0, 3, 113) - 0.5) * 5.0;
      const double caps = lat > 0 ? smoothstep(77.0, 80.0, lat + wobble) : smoothstep(-82.0, -85.0, lat - wobble);
      out.set(x, y, packed(blend(c, cap, caps)));
    }
  return out;
}

}  // namespace planet_maps
