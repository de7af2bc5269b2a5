/*
 * Turns a finished tile_mesh into the description that the DSF writer serialises. describe_tile
 * first builds the terrain table and the grid's point pool, then emits triangles block by block,
 * grouped by land class, and last lets the placement functions append their own definitions, pools
 * and commands. That order matters, because the triangles refer to the grid as pool 0.
 */
#include "tile_file.h"

#include <array>
#include <cstdint>
#include <vector>

#include "airport_placements.h"
#include "autogen_placements.h"
#include "draped_placements.h"
#include "forest_placements.h"
#include "road_placements.h"
#include "town_placements.h"
#include "files/tile_path.h"

namespace scenery_gen {

namespace {

// 255 / 51 gives 5 blocks per side. With a remainder, the last block's loops would run past the
// grid.
static_assert(tile_mesh::cells % block_cells == 0, "blocks must tile the grid");
static_assert(tile_mesh::side * tile_mesh::side <= 65536, "the grid must fit one 16-bit pool");

void add_properties(dsf_tile_desc& d, const tile_mesh& mesh)
{
  d.properties = {{"sim/west", std::to_string(mesh.lon)},
                  {"sim/east", std::to_string(mesh.lon + 1)},
                  {"sim/south", std::to_string(mesh.lat)},
                  {"sim/north", std::to_string(mesh.lat + 1)}};
}

dsf_point_pool grid_pool(const tile_mesh& mesh)
{
  dsf_point_pool p;
  p.planes = pool_planes;
  // A stored value spans offset to offset + scale: one degree from the tile's corner, -100 to 4500
  // m of height, and -1 to 1 for the normal parts.
  p.scale = {1.0f, 1.0f, elevation_scale_m, 2.0f, 2.0f};
  p.offset = {static_cast<float>(mesh.lon), static_cast<float>(mesh.lat), elevation_offset_m, -1.0f, -1.0f};
  p.points.reserve(static_cast<size_t>(tile_mesh::side) * tile_mesh::side * pool_planes);
  for (int r = 0; r < tile_mesh::side; ++r)
    for (int c = 0; c < tile_mesh::side; ++c) {
      // Points are appended in row-major order, so a point's place in the pool equals its vertex
      // index, which the triangle corners rely on.
      const int v = tile_mesh::vertex(r, c);
      p.points.insert(p.points.end(), {mesh.vertex_lon(c), mesh.vertex_lat(r), mesh.elevation_m[v],
                                       static_cast<double>(mesh.normal_x[v]), static_cast<double>(mesh.normal_z[v])});
    }
  return p;
}

}  // namespace

dsf_tile_desc describe_tile(const tile_mesh& mesh)
{
  dsf_tile_desc d;
  add_properties(d, mesh);

  // The terrain table lists only the classes this tile uses.
  std::array<int, lc_count> definition{};
  definition.fill(-1);
  // Marks used classes with 0 and leaves the others at -1; the next loop replaces the marks with
  // table positions, in ascending class order.
  for (std::uint8_t lc : mesh.triangle_class)
    if (definition[lc] < 0) definition[lc] = 0;
  for (int lc = 0; lc < lc_count; ++lc)
    if (definition[lc] == 0) {
      definition[lc] = static_cast<int>(d.terrain_defs.size());
      d.terrain_defs.emplace_back(land_class_names[lc]);
    }
  d.pools16.push_back(grid_pool(mesh));

  d.commands.pool(0);
  std::array<std::vector<std::uint16_t>, lc_count> corners;
  for (int br = 0; br < tile_mesh::cells; br += block_cells)
    for (int bc = 0; bc < tile_mesh::cells; bc += block_cells) {
      for (auto& list : corners) list.clear();
      for (int r = br; r < br + block_cells; ++r)
        for (int c = bc; c < bc + block_cells; ++c)
          for (int t = 0; t < 2; ++t) {
            int corner[3];
            tile_mesh::cell_triangle(r, c, t, corner);
            auto& list = corners[mesh.triangle_class[2 * (r * tile_mesh::cells + c) + t]];
            for (int k : corner) list.push_back(static_cast<std::uint16_t>(k));
          }
      for (int lc = 0; lc < lc_count; ++lc) {
        if (corners[lc].empty()) continue;
        d.commands.definition(static_cast<std::uint32_t>(definition[lc]));
        d.commands.patch(patch_physical);
        d.commands.triangles(dsf_Tri, corners[lc]);
      }
    }
  // The placements come after the grid because those that add a pool take the next free index.
  add_placed_objects(d, mesh.lat, mesh.lon);
  add_forest_polygons(d, mesh);
  add_autogen_points(d, mesh);
  add_town_polygons(d, mesh);
  add_street_rows(d, mesh);
  add_beach_polygons(d, mesh);
  add_road_network(d, mesh.lat, mesh.lon);
  add_draped_polygons(d, mesh);
  return d;
}

std::string tile_file_path(int lat, int lon)
{
  std::string name;
  return_latlon_str_dsf(lat, lon, &name);
  return "Earth nav data/" + name;
}

}  // namespace scenery_gen
