#pragma once
// A value per texel of an equirectangular globe: longitude -180..180 from
// left to right, latitude 90..-90 from the top row down, texel centres.
#include <cstddef>
#include <vector>

namespace planet_maps {

template <class T>
struct globe_grid {
  int width = 0;
  int height = 0;
  std::vector<T> values;

  globe_grid(int w, int h, T fill = T{}) : width(w), height(h), values(static_cast<std::size_t>(w) * h, fill) {}
  T& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  const T& at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
  double lon(int x) const { return -180.0 + (x + 0.5) * 360.0 / width; }
  double lat(int y) const { return 90.0 - (y + 0.5) * 180.0 / height; }
};

}  // namespace planet_maps
