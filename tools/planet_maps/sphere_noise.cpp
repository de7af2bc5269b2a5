/*
 * Builds noise by hashing the corners of a cubic lattice in space and blending between them. A
 * longitude and latitude first become a point on the unit sphere, which value_noise scales into
 * the lattice and fractal_noise samples once per octave. Nothing is stored between calls, so equal
 * arguments give equal results.
 */
#include "sphere_noise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace planet_maps {

namespace {

double lattice(int x, int y, int z, unsigned seed)
{
  // Unsigned arithmetic wraps by definition, so negative lattice coordinates hash without
  // overflow.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(z) * 3266489917u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
double mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

sphere_point on_sphere(double lon_deg, double lat_deg)
{
  const double lon = lon_deg * std::numbers::pi / 180.0;
  const double lat = lat_deg * std::numbers::pi / 180.0;
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double value_noise(const sphere_point& p, double frequency, unsigned seed)
{
  const double x = p.x * frequency, y = p.y * frequency, z = p.z * frequency;
  // Floor rather than a plain cast keeps the fraction in 0..1 below zero: -0.3 lies in cell -1 at
  // 0.7, not in cell 0 at -0.3.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
            iz = static_cast<int>(std::floor(z));
  const double fx = smooth(x - ix), fy = smooth(y - iy), fz = smooth(z - iz);
  auto plane = [&](int k) {
    return mix(mix(lattice(ix, iy, iz + k, seed), lattice(ix + 1, iy, iz + k, seed), fx),
               mix(lattice(ix, iy + 1, iz + k, seed), lattice(ix + 1, iy + 1, iz + k, seed), fx), fy);
  };
  return mix(plane(0), plane(1), fz);
}

double fractal_noise(const sphere_point& p, double frequency, int octaves, unsigned seed)
{
  double sum = 0.0, weight = 1.0, total = 0.0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed, so the layers do not repeat one pattern at different scales.
    sum += weight * value_noise(p, frequency, seed + static_cast<unsigned>(i) * 101u);
    total += weight;
    weight *= 0.5;
    frequency *= 2.0;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. With no octaves the result is 0.
  return total > 0.0 ? sum / total : 0.0;
}

}  // namespace planet_maps
