#include "shore_levels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace planet_maps {

namespace {

struct crossing {
  double t;
  int level;
};

// Crossing a shoreline of level L moves between levels L-1 and L.
int cross(int level, int shore) { return level == shore ? shore - 1 : shore; }

// Where the path from (ox, oy) to (ox + dx, oy + dy) crosses the bin's
// shorelines, in order along it, leaving out its start. A vertex lying on
// the path counts on one side only, so no crossing is taken twice.
std::vector<crossing> crossings(const shore_bin& bin, double ox, double oy, double dx, double dy)
{
  std::vector<crossing> found;
  auto side = [&](double x, double y) { return dx * (y - oy) - dy * (x - ox) > 0.0; };
  auto edge = [&](double ax, double ay, double bx, double by, int level) {
    if (side(ax, ay) == side(bx, by)) return;
    const double ex = bx - ax, ey = by - ay;
    const double denom = dx * ey - dy * ex;
    if (denom == 0.0) return;
    const double t = ((ax - ox) * ey - (ay - oy) * ex) / denom;
    if (t > 1e-12 && t <= 1.0) found.push_back({t, level});
  };
  for (const shore_piece& piece : bin.pieces) {
    const size_t n = piece.x.size();
    for (size_t i = 0; i + 1 < n; ++i) edge(piece.x[i], piece.y[i], piece.x[i + 1], piece.y[i + 1], piece.level);
    if (piece.closed) edge(piece.x[n - 1], piece.y[n - 1], piece.x[0], piece.y[0], piece.level);
  }
  std::sort(found.begin(), found.end(), [](const crossing& a, const crossing& b) { return a.t < b.t; });
  return found;
}

// The texels of one row that fall in one bin, walked from the bin's
// south-west corner to the first texel and then east along the row.
void fill_run(const shore_bin& bin, double v, const std::vector<std::pair<int, double>>& texels,
              globe_grid<std::uint8_t>& grid, int row)
{
  const double u0 = texels.front().second;
  int level = bin.corner_sw;
  for (const crossing& c : crossings(bin, 0.0, 0.0, u0, v)) level = cross(level, c.level);
  const std::vector<crossing> along = crossings(bin, u0, v, 1.0 - u0, 0.0);
  size_t next = 0;
  for (const auto& [x, u] : texels) {
    const double t = 1.0 - u0 > 0.0 ? (u - u0) / (1.0 - u0) : 0.0;
    while (next < along.size() && along[next].t <= t) level = cross(level, along[next++].level);
    grid.at(x, row) = static_cast<std::uint8_t>(std::clamp(level, 0, 4));
  }
}

}  // namespace

globe_grid<std::uint8_t> rasterise_levels(const shoreline_bins& shores, int width, int height)
{
  globe_grid<std::uint8_t> grid(width, height);
  const double deg = shores.bin_degrees;
  std::vector<std::vector<std::pair<int, double>>> runs(static_cast<size_t>(shores.columns));
  for (int y = 0; y < height; ++y) {
    const double lat = grid.lat(y);
    const int row = std::clamp(static_cast<int>(std::floor((90.0 - lat) / deg)), 0, shores.rows - 1);
    const double v = (lat - (90.0 - (row + 1) * deg)) / deg;
    for (auto& run : runs) run.clear();
    for (int x = 0; x < width; ++x) {
      const double east = std::fmod(grid.lon(x) + 360.0, 360.0);
      const int column = std::clamp(static_cast<int>(std::floor(east / deg)), 0, shores.columns - 1);
      runs[static_cast<size_t>(column)].push_back({x, east / deg - column});
    }
    for (int column = 0; column < shores.columns; ++column)
      if (!runs[static_cast<size_t>(column)].empty())
        fill_run(shores.at(row, column), v, runs[static_cast<size_t>(column)], grid, y);
  }
  return grid;
}

}  // namespace planet_maps

