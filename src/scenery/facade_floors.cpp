/*
 * Converts between building heights and floor codes, lifts footprints to three dimensions and
 * compares side headings. A height is matched against the scrapers first, then against the floors
 * or wall rows, depending on the definition's version. The way back handles floor indexes and row
 * counts but does not unpack scraper codes, so those must be resolved beforehand. The heading
 * helpers work in degrees and share facade_wrap_360 for their range.
 */
#include "scenery/facade_floors.h"

#include <algorithm>
#include <cmath>

#include "scenery/facade_beach_defs.h"
#include "scenery/facade_wall.h"
#include "tiles/ren_degree.h"
#include "world/yter.h"

namespace {

constexpr int scraper_shift = 8;
constexpr int max_steps = 255;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr double height_far = 20000.0;

}  // namespace

int REN_floors_for_facade(const REN_facade& f, float h)
{
  for (std::size_t i = 0; i < f.scrapers.size(); ++i) {
    const REN_facade_scraper_t& s = f.scrapers[i];
    if (!(s.min_height <= h && h <= s.max_height)) continue;
    const float q = std::round((h - s.min_height) / s.height_step);
    // Height 72 with min_height 40 and height_step 10 gives 3.2, rounded to 3; for the second
    // scraper the code is 2 * 256 + 3 = 515. A quotient that is not a number falls through to 0.
    const int steps = q >= 0 && q <= max_steps ? static_cast<int>(q) : q > max_steps ? max_steps : 0;
    return static_cast<int>(i + 1) * (1 << scraper_shift) + steps;
  }
  if (f.is_v1000) {
    int best = 0, k = 0;
    float best_d = 0;
    for (const REN_facade_floor_t& fl : f.floors) {
      const float fh = fl.roof_heights.empty() ? 0.0f : fl.roof_heights.back();
      const float d = std::fabs(fh - h);
      // Strictly less, so of two floors equally near the earlier one stays.
      if (k == 0 || d < best_d) {
        best = k;
        best_d = d;
      }
      ++k;
    }
    return best;
  }
  if (f.lods.empty() || f.lods[0].walls.empty()) return 0;
  const FacadeWall_t& w = f.lods[0].walls[0];
  const int V = static_cast<int>(w.t_pieces.size());
  // The clamps keep b + t within V, so no row is counted as both bottom and top. Rows are told
  // apart by position alone: bottom first, top last.
  const int b = std::clamp(w.bottom_count, 0, V), t = std::clamp(w.top_count, 0, V - b);
  const double H = h / w.scale_y;
  double bottom = 0, middle = 0, top = 0;
  for (int i = 0; i < V; ++i) {
    const double d = w.t_pieces[static_cast<std::size_t>(i)].second - w.t_pieces[static_cast<std::size_t>(i)].first;
    if (i < b)
      bottom += d;
    else if (i < V - t)
      middle += d;
    else
      top += std::max(0.0, d);
  }
  if (!std::isfinite(H) || H < bottom) return b;
  if (bottom + top > H) return b + t;
  // The middle rows repeat to fill what bottom and top leave. With one bottom, two middle and one
  // top row of 0.1 each, scale 30 and height 25.5, H is 0.85, frac 3.25 and the code 2 + 2 * 3.25
  // = 8.5, cut to 8.
  const double frac = middle > 0 ? (H - bottom - top) / middle : 0.0;
  const double code = static_cast<float>(b + t) + static_cast<float>(V - b - t) * frac;
  // The tile keeps 13 bits of the code.
  return code < 8191 ? static_cast<int>(code) : 8191;
}

float REN_height_for_facade(const REN_facade& f, int code)
{
  if (f.is_v1000) {
    if (code < 0 || static_cast<std::size_t>(code) >= f.floors.size()) return 0;
    const REN_facade_floor_t& fl = *std::next(f.floors.begin(), code);
    return fl.roof_heights.empty() ? 0.0f : fl.roof_heights.back();
  }
  if (f.lods.empty() || f.lods[0].walls.empty()) return 0;
  const Segment3 zero{};
  // With a null patch and sides of no length the call serves only to measure. The first wall of
  // the first level stands for the whole facade.
  return static_cast<float>(BuildOneFacade(f.lods[0].walls[0], zero, zero, code, 1, Vector3{}, true, 0, 0.0,
                                           height_far, 0, 0, nullptr));
}

void calc_facade_base_points(const std::vector<float>& points, const float ref[3], int wide, float plane[4],
                             REN_degree* tile, int terrain, bool flat, std::vector<float>& xyz)
{
  const double R = tile != nullptr ? tile->frame.radius : 0.0;
  double n[3] = {ref[0], ref[1] + R, ref[2]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len > 0)
    for (double& v : n) v /= len;
  // Without a tile the ground is taken as flat.
  if (tile == nullptr) n[0] = 0, n[1] = 1, n[2] = 0;
  for (int k = 0; k < 3; ++k) plane[k] = static_cast<float>(n[k]);
  // Makes the plane pass through ref. With up at (0, 1, 0) and ref at height 12 this is -12, and
  // the flat case below gives 12 back.
  plane[3] = -(plane[0] * ref[0] + plane[1] * ref[1] + plane[2] * ref[2]);
  const std::size_t stride = wide ? 4 : 2;
  for (std::size_t i = 0; i + 1 < points.size(); i += stride) {
    const float x = points[i], z = points[i + 1];
    float y;
    if (flat || tile == nullptr)
      y = -(x * plane[0] + z * plane[2] + plane[3]);
    else
      y = yter.degree_ret_ter_y_hs(tile, x, z, terrain);
    // Appends without clearing, so the caller must hand in an empty list.
    xyz.insert(xyz.end(), {x, y, z});
  }
}

bool in_heading_range(float h, float low, float high)
{
  if (low == high) return true;
  // The upper end is excluded, so ranges that meet share no heading. Wrapping, 350 to 10 admits
  // 355 and 5 but not 10.
  if (low < high) return low <= h && h < high;
  return h >= low || h < high;
}

float facade_wrap_360(float h)
{
  // Taking 360 from infinity leaves infinity, so the loops below would never end.
  if (!std::isfinite(h)) return 0;
  while (h < 0) h += 360;
  while (h > 360) h -= 360;
  return h;
}

float facade_heading_of(float dx, float dz) { return std::atan2(dx, -dz) * rad_to_deg; }

float approx_heading(const float a[3], const float b[3], const float c[3], const float d[3])
{
  // Headings of 170 and then -170 differ by -340, which wraps to 20.
  return facade_wrap_360(facade_heading_of(d[0] - c[0], d[2] - c[2]) - facade_heading_of(b[0] - a[0], b[2] - a[2]));
}
