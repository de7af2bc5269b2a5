/*
 * Scans the mesh cell by cell and drops one oriented point at the centre of each urban cell within
 * reach of the airport. The points are gathered first, so a tile without any leaves the
 * description untouched. Otherwise one definition and one pool are appended, followed by the
 * commands that refer to them by index.
 */
#include "autogen_placements.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "forest_art.h"
#include "forest_placements.h"
#include "land_classes.h"

namespace scenery_gen {

namespace {

constexpr int point_planes = 3;
// 16-bit pool indices.
constexpr std::size_t max_pool_points = 65532;

bool town_cell(const tile_mesh& mesh, int r, int c, double& lat, double& lon)
{
  // Each cell owns two consecutive triangles, stored row by row, and both must be urban.
  const std::size_t t = static_cast<std::size_t>(2 * (r * tile_mesh::cells + c));
  if (mesh.triangle_class[t] != lc_urban || mesh.triangle_class[t + 1] != lc_urban) return false;
  lat = 0.5 * (mesh.vertex_lat(r) + mesh.vertex_lat(r + 1));
  lon = 0.5 * (mesh.vertex_lon(c) + mesh.vertex_lon(c + 1));
  // Longitude is scaled by about 0.68 at this latitude, so the reach is a circle on the ground.
  const double dx = (lon - forest_centre_lon) * std::cos(forest_centre_lat * M_PI / 180.0);
  const double dy = lat - forest_centre_lat;
  return dx * dx + dy * dy <= forest_reach_deg * forest_reach_deg;
}

}  // namespace

int add_autogen_points(dsf_tile_desc& d, const tile_mesh& mesh)
{
  dsf_point_pool pool;
  pool.planes = point_planes;
  for (int r = 0; r < tile_mesh::cells; ++r)
    for (int c = 0; c < tile_mesh::cells; ++c) {
      double lat, lon;
      if (!town_cell(mesh, r, c, lat, lon)) continue;
      // Leaves only the current row. Later rows stop at their first town cell, so the pool stays
      // at the limit.
      if (pool.points.size() / point_planes >= max_pool_points) break;
      // Streets run north-south or east-west, cell by cell.
      const double heading = 90.0 * ((r * 7 + c * 13) % 4);
      // Row 1, column 2 gives (7 + 26) % 4 = 1, a heading of 90.
      pool.points.insert(pool.points.end(), {lon, lat, heading});
    }
  const std::size_t n = pool.points.size() / point_planes;
  if (n == 0) return 0;
  // Taken before the append, so it is the new entry's index.
  const auto definition = static_cast<std::uint32_t>(d.object_defs.size());
  d.object_defs.emplace_back(world_art::town_trees_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  d.commands.definition(definition);
  for (std::size_t i = 0; i < n; ++i) d.commands.object(static_cast<std::uint16_t>(i));
  return static_cast<int>(n);
}

}  // namespace scenery_gen
