/*
 * Peels the filled areas of a byte raster from the border inward until the pixels that hold them
 * together remain, then walks those from node to node. The raster carries the state between the
 * steps: UTL_erode_buffer clears and deepens it in place, and UTL_build_network reads both
 * connections and widths from it, so the skeleton list must come from the same raster. A node is a
 * pixel whose number of set sides is not two.
 */
#include "utl/raster_skeleton.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "atc/douglas_peuker.h"
#include "utl/geoid.h"

namespace {

constexpr int max_depth = 255;

// Tracing directions, in the order they are tried from a node.
enum { dir_below = 0, dir_right = 1, dir_above = 2, dir_left = 3 };

// Sides are the four edge neighbours; diagonals do not count as connections.
int count_set_sides(const std::uint8_t* raster, int width, int i)
{
  return (raster[i - 1] != 0) + (raster[i + 1] != 0) + (raster[i - width] != 0) +
         (raster[i + width] != 0);
}

bool all_sides_set(const std::uint8_t* raster, int width, int i)
{
  return count_set_sides(raster, width, i) == 4;
}

// A pixel that holds two sides together at a corner, or that is the middle of
// a one-pixel-wide run, must survive or the skeleton would break.
bool keeps(const std::uint8_t* r, int width, int p)
{
  const bool l = r[p - 1], rt = r[p + 1], a = r[p - width], b = r[p + width];
  const bool al = r[p - width - 1], ar = r[p - width + 1];
  const bool bl = r[p + width - 1], br = r[p + width + 1];
  // If the diagonal pixel is set, the two sides stay joined through it and p may go. A pixel with
  // fewer than two set sides is never kept.
  if ((a && rt && !ar) || (rt && b && !br) || (b && l && !bl) || (l && a && !al)) return true;
  return (l && rt && !a && !b) || (a && b && !l && !rt);
}

int offset_of(int dir, int width)
{
  switch (dir) {
    case dir_below: return width;
    case dir_right: return 1;
    case dir_above: return -width;
    default: return -1;
  }
}

int direction_of(int offset, int width)
{
  if (offset == width) return dir_below;
  if (offset == 1) return dir_right;
  if (offset == -width) return dir_above;
  return dir_left;
}

double clamp_between(double v, double a, double b)
{
  // The bounds are sorted first because std::clamp needs low <= high, and the box may run either
  // way.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

void UTL_set_paint_to(int width, int height, std::uint8_t* raster, std::uint8_t value)
{
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < n; ++i)
    if (raster[i] != 0) raster[i] = value;
}

void UTL_erode_buffer(int width, int height, std::uint8_t* raster,
                      std::vector<std::int32_t>& skeleton)
{
  const int n = width * height;
  // Each pixel is queued at most once, so the queue never outgrows the raster.
  std::vector<std::int32_t> queue(static_cast<std::size_t>(n));
  int tail = 0;
  for (int i = 0; i < n; ++i)
    if (raster[i] != 0 && !all_sides_set(raster, width, i)) queue[tail++] = i;

  // First in, first out: the present border is handled before the pixels it uncovers, so erosion
  // moves inward in layers.
  for (int head = 0; head < tail; ++head) {
    const int p = queue[head];
    if (keeps(raster, width, p)) {
      skeleton.push_back(p);
      continue;
    }
    // Interior sides must be noted before p is cleared, as afterwards none would have four set
    // sides. A side stops being interior at its first loss, which is why it cannot be queued
    // again.
    const int sides[4] = {p - 1, p + 1, p - width, p + width};
    bool interior[4];
    for (int k = 0; k < 4; ++k)
      interior[k] = raster[sides[k]] != 0 && all_sides_set(raster, width, sides[k]);

    const int v = raster[p];
    raster[p] = 0;
    const int around[8] = {p - 1,         p + 1,         p - width,     p + width,
                           p - width - 1, p - width + 1, p + width - 1, p + width + 1};
    // Depth spreads inward, diagonals and kept pixels included: with v = 3 a neighbour of 1
    // becomes 3 and one of 3 becomes 4. The cap stops the byte from wrapping to 0, which would
    // read as empty.
    for (int q : around)
      if (raster[q] != 0)
        raster[q] = static_cast<std::uint8_t>(std::min(max_depth, std::max(raster[q] + 1, v)));

    // An interior side has just lost p and so joins the border.
    for (int k = 0; k < 4; ++k)
      if (interior[k]) queue[tail++] = sides[k];
  }
}

Point2 xyz_to_lle(const Point2& p, const UTL_geoid& frame, float y)
{
  double lon = 0.0, lat = 0.0, ele = 0.0;
  // p.y holds local z, so the height goes between the two; the elevation is dropped.
  frame.xyz_to_lle(p.x, y, p.y, lon, lat, ele);
  return {lon, lat};
}

void UTL_build_network(const std::vector<std::int32_t>& skeleton, int width, int height,
                       const std::uint8_t* raster, float b0, float b1, float b2, float b3,
                       const UTL_geoid& frame, float y, UTL_raster_network& network)
{
  // Steps are per pixel, not per gap: a span of 100 over 50 columns gives 2, and column 49 lies at
  // 98.
  const double dx = (static_cast<double>(b2) - b0) / width;
  const double dt = (static_cast<double>(b3) - b1) / height;
  const double tolerance = dx + dt;

  // Each chain is marked at both ends so that it is traced only once.
  std::set<std::pair<int, int>> traced;
  std::vector<int> path;
  std::vector<Point2> points;
  std::vector<Point2> kept;

  for (const std::int32_t p : skeleton) {
    if (count_set_sides(raster, width, p) == 2) continue;
    for (int dir = dir_below; dir <= dir_left; ++dir) {
      const int n = p + offset_of(dir, width);
      if (raster[n] == 0 || traced.contains({p, dir})) continue;

      path.assign({p, n});
      // A two-sided pixel has just one way on besides prev. The walk starts at a node, so it
      // cannot circle and ends at a node, perhaps the same one.
      while (count_set_sides(raster, width, path.back()) == 2) {
        const int q = path.back();
        const int prev = path[path.size() - 2];
        for (const int next : {q - 1, q + 1, q - width, q + width}) {
          if (next != prev && raster[next] != 0) {
            path.push_back(next);
            break;
          }
        }
      }
      const int q = path.back();
      traced.insert({p, dir});
      // The far end is marked with the direction back along the chain: for neighbouring nodes p
      // and p + 1 the marks are p right and p + 1 left.
      traced.insert({q, direction_of(path[path.size() - 2] - q, width)});

      int chain_width = max_depth;
      points.clear();
      for (const int i : path) {
        chain_width = std::min<int>(chain_width, raster[i]);
        // With width 100, index 205 is column 5, row 2.
        const int c = i % width;
        const int r = i / width;
        const double x = clamp_between(b0 + c * dx, b0, b2);
        const double t = clamp_between(b1 + r * dt, b1, b3);
        points.push_back({x, -t});
      }

      kept.clear();
      douglas_peuker(points.begin(), points.end() - 1, kept, tolerance);
      // The end node is appended here so that the simplified chain still reaches it.
      kept.push_back(points.back());
      for (std::size_t k = 1; k < kept.size(); ++k)
        network.push_back(
            {{xyz_to_lle(kept[k - 1], frame, y), xyz_to_lle(kept[k], frame, y)}, chain_width});
    }
  }
}
