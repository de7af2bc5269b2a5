/*
 * Looks up forest draw distances in a table of named stats and trims exclusion rectangles against
 * a forest's bounding box. The two functions share no state: for_distance reads the table and the
 * rendering option, while optimize_forest works on its arguments alone.
 */
#include "scenery/forest_ag_defs.h"

#include <algorithm>
#include <string>

#include "render/reno.h"
#include "utl/stats.h"

namespace {

// Draw distances by forest draw level 1 to 5 (rows) and band 0 to 3.
struct forest_band_stats {
  UTL_stat shr, inn, mid, out;
};
forest_band_stats forest_dist[] = {
    {{"forest/dist_spar_shr", stat_control, 0}, {"forest/dist_spar_inn", stat_control, 0},
     {"forest/dist_spar_mid", stat_control, 0}, {"forest/dist_spar_out", stat_control, 5000}},
    {{"forest/dist_popu_shr", stat_control, 0}, {"forest/dist_popu_inn", stat_control, 0},
     {"forest/dist_popu_mid", stat_control, 0}, {"forest/dist_popu_out", stat_control, 10000}},
    {{"forest/dist_fill_shr", stat_control, 1000}, {"forest/dist_fill_inn", stat_control, 2000},
     {"forest/dist_fill_mid", stat_control, 5000}, {"forest/dist_fill_out", stat_control, 10000}},
    {{"forest/dist_over_shr", stat_control, 3000}, {"forest/dist_over_inn", stat_control, 5000},
     {"forest/dist_over_mid", stat_control, 9000}, {"forest/dist_over_out", stat_control, 12000}},
    {{"forest/dist_thug_shr", stat_control, 5000}, {"forest/dist_thug_inn", stat_control, 10000},
     {"forest/dist_thug_mid", stat_control, 13000}, {"forest/dist_thug_out", stat_control, 18000}},
};

}  // namespace

float for_distance(int band)
{
  // The rendering option is read at every call, so a change takes effect
  // at the next build.
  const int level = reno.draw_for_05;
  if (level < 1 || level > 5) return 0.0f;
  // Level 1 is row 0, so the range check above must come first. Level 3 with band 2 gives 5000
  // while the stat holds its initial value.
  const forest_band_stats& s = forest_dist[level - 1];
  switch (band) {
    case 0: return s.shr.value;
    case 1: return s.inn.value;
    case 2: return s.mid.value;
    case 3: return s.out.value;
    default: return 0.0f;
  }
}

// The box shrinks as rectangles are met, so later ones are tested against what is left. In a box
// of 0 to 100 both ways, a full-width rectangle with z 0 to 40 moves z0 to 40, and a second with z
// 40 to 100 then covers the rest: the result is false.
bool optimize_forest(const std::vector<std::vector<std::uint32_t>>& rings, std::vector<std::uint32_t>& exclusions)
{
  // These inverted limits survive when there are no points, and the test below then reports an
  // empty box.
  std::uint32_t x0 = UINT32_MAX, z0 = UINT32_MAX, x1 = 0, z1 = 0;
  for (const auto& ring : rings)
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2) {
      x0 = std::min(x0, ring[i]);
      x1 = std::max(x1, ring[i]);
      z0 = std::min(z0, ring[i + 1]);
      z1 = std::max(z1, ring[i + 1]);
    }
  if (!(x0 < x1) || !(z0 < z1)) return false;

  std::vector<std::uint32_t> kept;
  for (std::size_t i = 0; i + 3 < exclusions.size(); i += 4) {
    const std::uint32_t ex0 = exclusions[i], ez0 = exclusions[i + 1], ex1 = exclusions[i + 2], ez1 = exclusions[i + 3];
    if (!(ex0 < ex1) || !(ez0 < ez1)) continue;
    // A rectangle that merely touches the box edge excludes nothing and is dropped.
    if (ex1 <= x0 || ex0 >= x1 || ez1 <= z0 || ez0 >= z1) continue;
    const bool spans_x = ex0 <= x0 && ex1 >= x1, spans_z = ez0 <= z0 && ez1 >= z1;
    // Leaves before the list is replaced, so exclusions is unchanged when the result is false.
    if (spans_x && spans_z) return false;
    // A rectangle across the whole box on one axis cuts that end off it.
    if (spans_x) {
      if (ez0 <= z0) z0 = ez1;
      else if (ez1 >= z1) z1 = ez0;
    } else if (spans_z) {
      if (ex0 <= x0) x0 = ex1;
      else if (ex1 >= x1) x1 = ex0;
    }
    // The original corners are kept even when the rectangle cut the box, as the smaller box is not
    // passed back.
    kept.insert(kept.end(), {ex0, ez0, ex1, ez1});
  }
  exclusions = std::move(kept);
  return true;
}
