#pragma once
// Colours of the planet maps and the few blends that mix them.
#include <algorithm>
#include <cstdint>

namespace planet_maps {

struct colour {
  double r = 0, g = 0, b = 0;
};

inline double smoothstep(double e0, double e1, double x)
{
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

inline colour blend(const colour& a, const colour& b, double t)
{
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline colour shade(const colour& c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// Opaque RGBA for a picture texel.
inline std::uint32_t packed(const colour& c)
{
  auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFFu;
}

}  // namespace planet_maps
