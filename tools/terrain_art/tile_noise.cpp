/*
 * Hashes whole-numbered grid points to values from 0 to 1, blends them smoothly within each cell,
 * and sums octaves of the result. Wrapping the grid at the period makes it tile.
 */
#include "tile_noise.h"

#include <cmath>

namespace terrain_art {

float tile_noise::lattice(int x, int y, int period) const
{
  // The second modulo brings negatives into range: with period 8, -1 becomes 7, and 8 becomes 0.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float tile_noise::smooth(float u, float v, int period) const
{
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Flattens the slope at cell borders so that no creases show.
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  const float a = lattice(x0, y0, period), b = lattice(x0 + 1, y0, period);
  const float c = lattice(x0, y0 + 1, period), d = lattice(x0 + 1, y0 + 1, period);
  return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float tile_noise::at(float u, float v) const { return smooth(u, v, period_); }

float tile_noise::fbm(float u, float v, int octaves) const
{
  // Dividing by the total weight, 1.75 for three octaves, keeps the range 0 to 1; octaves must be
  // at least 1.
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  int period = period_;
  for (int i = 0; i < octaves; ++i) {
    sum += smooth(u, v, period) * weight;
    total += weight;
    weight *= 0.5f;
    period *= 2;
  }
  return sum / total;
}

}  // namespace terrain_art
