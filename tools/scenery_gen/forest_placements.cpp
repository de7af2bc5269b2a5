/*
 * Covers forest cells near the airport with rectangles, merging neighbours along a row to keep the
 * polygon count low. Rectangles and their pool points are collected first, and only when there are
 * some does the tile gain a definition, a pool and the commands that draw them. Runs are not
 * merged across rows.
 */
#include "forest_placements.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "forest_art.h"
#include "land_classes.h"

namespace scenery_gen {

namespace {

constexpr int forest_planes = 2;
// 16-bit pool indices.
constexpr std::size_t max_pool_points = 65532;

bool forest_cell(const tile_mesh& mesh, int r, int c)
{
  // The first of the cell's two triangles. A cell that is forest in only one of them gets no
  // trees.
  const std::size_t t = static_cast<std::size_t>(2 * (r * tile_mesh::cells + c));
  if (mesh.triangle_class[t] != lc_forest || mesh.triangle_class[t + 1] != lc_forest) return false;
  const double lat = 0.5 * (mesh.vertex_lat(r) + mesh.vertex_lat(r + 1));
  const double lon = 0.5 * (mesh.vertex_lon(c) + mesh.vertex_lon(c + 1));
  // Degrees of longitude shrink with the latitude's cosine.
  const double dx = (lon - forest_centre_lon) * std::cos(forest_centre_lat * M_PI / 180.0);
  const double dy = lat - forest_centre_lat;
  return dx * dx + dy * dy <= forest_reach_deg * forest_reach_deg;
}

}  // namespace

int add_forest_polygons(dsf_tile_desc& d, const tile_mesh& mesh)
{
  dsf_point_pool pool;
  pool.planes = forest_planes;
  std::vector<std::vector<std::uint16_t>> polygons;
  for (int r = 0; r < tile_mesh::cells; ++r)
    for (int c = 0; c < tile_mesh::cells;) {
      if (!forest_cell(mesh, r, c)) {
        ++c;
        continue;
      }
      // One past the last cell of the run. Forest in columns 3, 4 and 5 gives c = 3 and e = 6, and
      // the rectangle spans vertex columns 3 to 6.
      int e = c + 1;
      while (e < tile_mesh::cells && forest_cell(mesh, r, e)) ++e;
      // Room for all four corners is checked at once, so no rectangle is cut short. The limit
      // allows 16383 rectangles, with 65531 as the highest index.
      if (pool.points.size() / forest_planes + 4 > max_pool_points) break;
      const double w = mesh.vertex_lon(c), east = mesh.vertex_lon(e);
      const double s = mesh.vertex_lat(r), n = mesh.vertex_lat(r + 1);
      const auto first = static_cast<std::uint16_t>(pool.points.size() / forest_planes);
      // Counter-clockwise from the south-west corner.
      pool.points.insert(pool.points.end(), {w, s, east, s, east, n, w, n});
      polygons.push_back({first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                          static_cast<std::uint16_t>(first + 3)});
      // The loop header has no increment, so this moves past the whole run.
      c = e;
    }
  if (polygons.empty()) return 0;
  // Both indices are the list sizes before the append, so existing definitions and pools keep
  // theirs.
  const auto definition = static_cast<std::uint32_t>(d.polygon_defs.size());
  d.polygon_defs.emplace_back(world_art::forest_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  d.commands.definition(definition);
  for (const auto& p : polygons) d.commands.polygon(forest_param, p);
  return static_cast<int>(polygons.size());
}

}  // namespace scenery_gen
