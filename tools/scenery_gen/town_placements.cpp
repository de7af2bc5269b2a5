/*
 * Places facade buildings, rows of street lots and beaches from the land classes of a tile's mesh.
 * The three public functions share one pattern: they scan the cells, collect points in a local
 * pool and index lists beside it, and return 0 without touching the tile description if nothing
 * was found. Otherwise they append definitions and the pool, select that pool, and emit one
 * polygon command per index list. The indices count points within the local pool, so the pool has
 * to be selected before the polygons are written.
 */
#include "town_placements.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "facade_art.h"
#include "forest_art.h"
#include "land_classes.h"

namespace scenery_gen {

namespace {

// Keeps point indices within 16 bits. It is a multiple of four, so up to 16383 four-cornered
// outlines fill a pool exactly.
constexpr std::size_t max_pool_points = 65532;
constexpr int blocks_per_cell = 3;  // buildings per cell side
constexpr double metres_per_deg = 111320.0;

// A fixed value in [0, 1) from two integers, so the town is the same at
// every build.
double hash01(int a, int b)
{
  // The unsigned casts make negative inputs and overflow wrap in a defined way.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2^24, so the result stays below 1.
  return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

bool cell_is(const tile_mesh& mesh, int r, int c, int lc)
{
  const std::size_t t = static_cast<std::size_t>(2 * (r * tile_mesh::cells + c));
  return mesh.triangle_class[t] == lc && mesh.triangle_class[t + 1] == lc;
}
// True if either triangle is water, while cell_is needs both to match. A mixed cell therefore
// counts neither as full water nor as dry land.
bool cell_is_water(const tile_mesh& mesh, int r, int c)
{
  const std::size_t t = static_cast<std::size_t>(2 * (r * tile_mesh::cells + c));
  return mesh.triangle_class[t] == lc_water || mesh.triangle_class[t + 1] == lc_water;
}

double reach(double lat, double lon)
{
  // Distance in degrees of latitude. Longitude is scaled by the cosine at the town centre, about
  // 0.676, so 0.1 degrees east count as 0.068.
  const double dx = (lon - town_centre_lon) * std::cos(town_centre_lat * M_PI / 180.0), dy = lat - town_centre_lat;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

int add_town_polygons(dsf_tile_desc& d, const tile_mesh& mesh)
{
  dsf_point_pool pool;
  pool.planes = 2;
  // Polygons by kind: house, shop, office; each with its height.
  std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> by_kind[3];
  const double lon_m = metres_per_deg * std::cos(town_centre_lat * M_PI / 180.0);
  for (int r = 0; r < tile_mesh::cells; ++r)
    for (int c = 0; c < tile_mesh::cells; ++c) {
      if (!cell_is(mesh, r, c, lc_urban)) continue;
      const double s = mesh.vertex_lat(r), n = mesh.vertex_lat(r + 1);
      const double w = mesh.vertex_lon(c), e = mesh.vertex_lon(c + 1);
      for (int i = 0; i < blocks_per_cell; ++i)
        for (int j = 0; j < blocks_per_cell; ++j) {
          // With three blocks per side the centres lie at 1/6, 1/2 and 5/6 of the cell.
          const double lat = s + (n - s) * (i + 0.5) / blocks_per_cell;
          const double lon = w + (e - w) * (j + 0.5) / blocks_per_cell;
          if (reach(lat, lon) > town_reach_deg) continue;
          if (std::fabs(lat - town_centre_lat) < airfield_half_lat && std::fabs(lon - town_centre_lon) < airfield_half_lon)
            continue;
          if (pool.points.size() / 2 + 4 > max_pool_points) break;
          // c * 3 + j is at most 764, so the step of 1000 per degree of longitude keeps the keys
          // of neighbouring columns of tiles apart.
          const int key_a = r * blocks_per_cell + i, key_b = c * blocks_per_cell + j + mesh.lon * 1000;
          const bool inner = reach(lat, lon) < town_inner_deg;
          const double pick = hash01(key_a, key_b);
          // Within the inner reach, picks below 0.6 become offices, 0.6 to 0.75 houses and the
          // rest shops. Further out, picks below 0.75 become houses and the rest shops, so a pick
          // of 0.5 is an office near the centre and a house elsewhere.
          const int kind = inner && pick < 0.6 ? 2 : pick < 0.75 ? 0 : 1;
          // Swapped or shifted keys give each size its own hash value, separate from the pick. An
          // office's half width runs from 14 to just under 20 m.
          const double half_w = (kind == 2 ? 14 : kind == 1 ? 9 : 6) + 6 * hash01(key_b, key_a);
          const double half_d = (kind == 2 ? 12 : kind == 1 ? 8 : 5) + 4 * hash01(key_a + 7, key_b);
          const double height = kind == 2 ? 20 + 50 * hash01(key_a, key_b + 3) : kind == 1 ? 4 : 8;
          const double dlon = half_w / lon_m, dlat = half_d / metres_per_deg;
          const auto first = static_cast<std::uint16_t>(pool.points.size() / 2);
          // Counter-clockwise from the south-west corner, so the walls face out.
          pool.points.insert(pool.points.end(),
                             {lon - dlon, lat - dlat, lon + dlon, lat - dlat, lon + dlon, lat + dlat, lon - dlon, lat + dlat});
          by_kind[kind].push_back({static_cast<std::uint16_t>(height),
                                   {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                                    static_cast<std::uint16_t>(first + 3)}});
        }
    }
  int count = 0;
  for (const auto& k : by_kind) count += static_cast<int>(k.size());
  if (count == 0) return 0;
  // All three definitions are added even if a kind has no buildings, so kind k is found at
  // first_def + k.
  const auto first_def = static_cast<std::uint32_t>(d.polygon_defs.size());
  d.polygon_defs.emplace_back(world_art::house_facade_path);
  d.polygon_defs.emplace_back(world_art::shop_facade_path);
  d.polygon_defs.emplace_back(world_art::office_facade_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  for (std::uint32_t k = 0; k < 3; ++k) {
    if (by_kind[k].empty()) continue;
    d.commands.definition(first_def + k);
    for (const auto& p : by_kind[k]) d.commands.polygon(p.first, p.second);
  }
  return count;
}

int add_street_rows(dsf_tile_desc& d, const tile_mesh& mesh)
{
  dsf_point_pool pool;
  pool.planes = 2;
  std::vector<std::vector<std::uint16_t>> rings;
  const double lon_m = metres_per_deg * std::cos(town_centre_lat * M_PI / 180.0);
  // The streets run along the cell edges; the rows of lots start this far
  // in, leaving the road and its verges free.
  const double kerb_lat = street_kerb_m / metres_per_deg, kerb_lon = street_kerb_m / lon_m;
  for (int r = 0; r < tile_mesh::cells; ++r)
    for (int c = 0; c < tile_mesh::cells; ++c) {
      if (!cell_is(mesh, r, c, lc_urban)) continue;
      const double s = mesh.vertex_lat(r) + kerb_lat, n = mesh.vertex_lat(r + 1) - kerb_lat;
      const double w = mesh.vertex_lon(c) + kerb_lon, e = mesh.vertex_lon(c + 1) - kerb_lon;
      // The reach is measured at the block's centre, but the airfield test below takes the whole
      // block: any overlap with the box drops it, unlike the buildings, which are tested by their
      // centres.
      if (reach(0.5 * (s + n), 0.5 * (w + e)) > town_reach_deg) continue;
      // Clear of the airfield's box.
      if (s < town_centre_lat + airfield_half_lat && n > town_centre_lat - airfield_half_lat &&
          w < town_centre_lon + airfield_half_lon && e > town_centre_lon - airfield_half_lon)
        continue;
      if (pool.points.size() / 2 + 4 > max_pool_points) break;
      const auto first = static_cast<std::uint16_t>(pool.points.size() / 2);
      // Counter-clockwise from the south-west corner: the lots lie on the
      // left of each street side, inside the block. The ring is closed.
      pool.points.insert(pool.points.end(), {w, s, e, s, e, n, w, n});
      // Repeating the first index closes the ring without storing its corner twice.
      rings.push_back({first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                       static_cast<std::uint16_t>(first + 3), first});
    }
  if (rings.empty()) return 0;
  const auto definition = static_cast<std::uint32_t>(d.polygon_defs.size());
  d.polygon_defs.emplace_back(world_art::street_houses_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  d.commands.definition(definition);
  // Parameter 0: every ring carries lots.
  for (const auto& ring : rings) d.commands.polygon(0, ring);
  return static_cast<int>(rings.size());
}

int add_beach_polygons(dsf_tile_desc& d, const tile_mesh& mesh)
{
  dsf_point_pool pool;
  pool.planes = 3;
  std::vector<std::vector<std::uint16_t>> chains;
  // East-facing coast: a water cell with land to its east, chained north
  // along the shared cell edge while the next row continues it.
  for (int c = 0; c + 1 < tile_mesh::cells; ++c)
    for (int r = 0; r < tile_mesh::cells;) {
      // Coast needs a cell that is water in both triangles and an eastern neighbour with none. The
      // reach is taken at the middle of their shared edge.
      auto coast = [&](int row) {
        const double lat = 0.5 * (mesh.vertex_lat(row) + mesh.vertex_lat(row + 1));
        return cell_is(mesh, row, c, lc_water) && !cell_is_water(mesh, row, c + 1) &&
               reach(lat, mesh.vertex_lon(c + 1)) <= beach_reach_deg;
      };
      if (!coast(r)) {
        ++r;
        continue;
      }
      int e = r + 1;
      while (e < tile_mesh::cells && coast(e)) ++e;
      if (pool.points.size() / 3 + static_cast<std::size_t>(e - r + 1) > max_pool_points) break;
      std::vector<std::uint16_t> chain;
      // Running north with the land to the east: the plus side is the land.
      for (int row = r; row <= e; ++row) {
        chain.push_back(static_cast<std::uint16_t>(pool.points.size() / 3));
        pool.points.insert(pool.points.end(), {mesh.vertex_lon(c + 1), mesh.vertex_lat(row), 0.0});
      }
      chains.push_back(std::move(chain));
      // Row e has just failed the test or is past the grid, so the scan resumes there and no row
      // joins two chains.
      r = e;
    }
  if (chains.empty()) return 0;
  const auto definition = static_cast<std::uint32_t>(d.polygon_defs.size());
  d.polygon_defs.emplace_back(world_art::beach_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  d.commands.definition(definition);
  // Parameter 0: an open chain.
  for (const auto& ch : chains) d.commands.polygon(0, ch);
  return static_cast<int>(chains.size());
}

}  // namespace scenery_gen
