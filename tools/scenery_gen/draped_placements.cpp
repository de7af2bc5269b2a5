/*
 * Appends one fixed four-cornered polygon to the tile that contains it, with its own definition
 * and pool, and leaves other tiles unchanged.
 */
#include "draped_placements.h"

#include <cmath>
#include <cstdint>

#include "draped_art.h"

namespace scenery_gen {

int add_draped_polygons(dsf_tile_desc& d, const tile_mesh& mesh)
{
  // Floor matters for western longitudes: -122.3038 belongs to tile -123, where a cast would give
  // -122. Testing one corner is enough because the pad crosses no whole degree.
  if (std::floor(pad_lat_south) != mesh.lat || std::floor(pad_lon_west) != mesh.lon) return 0;
  dsf_point_pool pool;
  pool.planes = 2;
  // Counter-clockwise from the south-west corner.
  pool.points = {pad_lon_west, pad_lat_south, pad_lon_east, pad_lat_south,
                 pad_lon_east, pad_lat_north, pad_lon_west, pad_lat_north};
  const auto definition = static_cast<std::uint32_t>(d.polygon_defs.size());
  d.polygon_defs.emplace_back(world_art::draped_pad_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  d.commands.definition(definition);
  d.commands.polygon(pad_heading, {0, 1, 2, 3});
  return 1;
}

}  // namespace scenery_gen
