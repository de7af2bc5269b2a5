/*
 * Marks ice-covered land with a flood fill over the level grid. It starts from one point on each
 * sheet and from the land in the far southern rows, then spreads to the four neighbours until it
 * meets water.
 */
#include "ice_sheets.h"

#include <utility>
#include <vector>

#include "shore_levels.h"

namespace planet_maps {

namespace {

struct seed {
  double lon, lat;
};
constexpr seed sheets[] = {{-40.0, 75.0}, {0.0, -85.0}};
// Every island this far south is glaciated too.
constexpr double antarctic_islands = -60.0;

int column_of(const globe_grid<std::uint8_t>& g, double lon) { return static_cast<int>((lon + 180.0) / 360.0 * g.width); }
int row_of(const globe_grid<std::uint8_t>& g, double lat) { return static_cast<int>((90.0 - lat) / 180.0 * g.height); }

}  // namespace

globe_grid<std::uint8_t> ice_sheet_land(const globe_grid<std::uint8_t>& levels)
{
  const int w = levels.width, h = levels.height;
  globe_grid<std::uint8_t> ice(w, h);
  auto land = [&](int x, int y) { return !is_water(levels.at(x, y)); };
  std::vector<std::pair<int, int>> stack;
  for (const seed& s : sheets) {
    const int x = column_of(levels, s.lon), y = row_of(levels, s.lat);
    // A seed that lands on water at this grid size is dropped.
    if (x >= 0 && x < w && y >= 0 && y < h && land(x, y)) stack.push_back({x, y});
  }
  for (int y = row_of(levels, antarctic_islands); y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y >= 0 && land(x, y)) stack.push_back({x, y});
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    // A texel can be pushed by several neighbours; skipping marked ones here is what lets the loop
    // end.
    if (ice.at(x, y) || !land(x, y)) continue;
    ice.at(x, y) = 1;
    // Columns wrap across the date line, while rows stop at the poles.
    stack.push_back({(x + 1) % w, y});
    stack.push_back({(x + w - 1) % w, y});
    if (y > 0) stack.push_back({x, y - 1});
    if (y + 1 < h) stack.push_back({x, y + 1});
  }
  return ice;
}

}  // namespace planet_maps
