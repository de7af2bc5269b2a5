#include "coast_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace planet_maps {

namespace {

// A chamfer distance with an east-west step as long as the parallel's
// texel: two sweeps each way, and twice over so distances carry across the
// date line.
void sweep(globe_grid<float>& d, const std::vector<float>& east_step, float north_step, bool forward)
{
  const int w = d.width, h = d.height;
  for (int i = 0; i < h; ++i) {
    const int y = forward ? i : h - 1 - i;
    const int back = forward ? y - 1 : y + 1;
    const float ex = east_step[static_cast<size_t>(y)];
    const float diagonal = std::sqrt(ex * ex + north_step * north_step);
    for (int j = 0; j < w; ++j) {
      const int x = forward ? j : w - 1 - j;
      const int before = (forward ? x - 1 + w : x + 1) % w;
      const int after = (forward ? x + 1 : x - 1 + w) % w;
      float best = std::min(d.at(x, y), d.at(before, y) + ex);
      if (back >= 0 && back < h) {
        best = std::min(best, d.at(x, back) + north_step);
        best = std::min(best, d.at(before, back) + diagonal);
        best = std::min(best, d.at(after, back) + diagonal);
      }
      d.at(x, y) = best;
    }
  }
}

}  // namespace

globe_grid<float> distance_to_other(const globe_grid<std::uint8_t>& wet)
{
  const int w = wet.width, h = wet.height;
  globe_grid<float> d(w, h, std::numeric_limits<float>::max() / 4);
  const float north_step = 180.0f / static_cast<float>(h);
  std::vector<float> east_step(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    east_step[static_cast<size_t>(y)] =
        static_cast<float>(360.0 / w * std::max(0.02, std::cos(wet.lat(y) * std::numbers::pi / 180.0)));
  // Texels on the shore (with a neighbour of the other kind) start at half a step.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool here = wet.at(x, y) != 0;
      const bool shore = wet.at((x + 1) % w, y) != here || wet.at((x + w - 1) % w, y) != here ||
                         (y > 0 && (wet.at(x, y - 1) != 0) != here) || (y + 1 < h && (wet.at(x, y + 1) != 0) != here);
      if (shore) d.at(x, y) = 0.5f * std::min(east_step[static_cast<size_t>(y)], north_step);
    }
  for (int pass = 0; pass < 2; ++pass) {
    sweep(d, east_step, north_step, true);
    sweep(d, east_step, north_step, false);
  }
  return d;
}

}  // namespace planet_maps
