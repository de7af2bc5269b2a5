#include "airport_placements.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "airport_building_paths.h"

namespace scenery_gen {

namespace {

// Point pool planes of the placed objects: longitude, latitude, heading.
constexpr int object_planes = 3;

bool in_tile(const placed_object& o, int lat, int lon)
{
  return o.lat >= lat && o.lat < lat + 1 && o.lon >= lon && o.lon < lon + 1;
}

}  // namespace

// The gates of the airport file stand along longitude -122.3012 facing
// west; the terminal's airside face is 45 m behind them, the tower beyond
// its south end, the hangars north of the cargo ramp clear of the beacon.
const std::vector<placed_object>& default_airport_objects()
{
  static const std::vector<placed_object> list = {
      {world_art::terminal_path, 47.4461, -122.3002, 270.0f},
      {world_art::control_tower_path, 47.4436, -122.2988, 0.0f},
      {world_art::hangar_large_path, 47.4556, -122.3005, 270.0f},
      {world_art::hangar_small_path, 47.4578, -122.3015, 270.0f},
      {world_art::fuel_truck_path, 47.4465, -122.3010, 180.0f},
  };
  return list;
}

void add_placed_objects(dsf_tile_desc& d, int lat, int lon)
{
  dsf_point_pool pool;
  pool.planes = object_planes;
  std::vector<std::uint32_t> definition;
  for (const placed_object& o : default_airport_objects()) {
    if (!in_tile(o, lat, lon)) continue;
    const auto known = std::find(d.object_defs.begin(), d.object_defs.end(), o.library_path);
    definition.push_back(static_cast<std::uint32_t>(known - d.object_defs.begin()));
    if (known == d.object_defs.end()) d.object_defs.emplace_back(o.library_path);
    pool.points.insert(pool.points.end(), {o.lon, o.lat, static_cast<double>(o.heading)});
  }
  if (definition.empty()) return;
  const auto pool_index = static_cast<std::uint16_t>(d.pools16.size());
  d.pools16.push_back(std::move(pool));
  d.commands.pool(pool_index);
  for (size_t i = 0; i < definition.size(); ++i) {
    d.commands.definition(definition[i]);
    d.commands.object(static_cast<std::uint16_t>(i));
  }
}

}  // namespace scenery_gen
