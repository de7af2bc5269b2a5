/*
 * Lays out a small road grid, a highway and a power line in degrees and writes them to the tile as
 * chains of indices into one point pool. road() cuts each run into stops and the builder turns
 * each stop into a pool point. Points at the same place get the same junction number, and that
 * number is what ties two roads together. The chains are all built first, because the finished
 * pool is then moved into the tile.
 */
#include "road_placements.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "road_art.h"

namespace scenery_gen {

namespace {

constexpr int road_planes = 4;
// Longitudes and latitudes of the grid east of the airport's runways.
constexpr double west = -122.296, east = -122.250, south = 47.428, north = 47.472;
const double ns_roads[] = {-122.296, -122.282, -122.250};  // north-south local roads
const double ew_roads[] = {47.428, 47.441, 47.456, 47.472};  // east-west local roads
constexpr double highway_lon = -122.266, highway_swing = 0.004;
constexpr double power_lon = -122.259;
constexpr double shape_step = 0.002;  // degrees between shape points

struct builder {
  dsf_point_pool pool;
  std::map<std::pair<long, long>, int> junctions;  // by position in 1e-6 degrees
  int next_junction = 1;

  // Junction 0 marks a plain shape point; real junctions count from 1. The index is taken before
  // the four values go in, so it is the new point's own.
  std::uint16_t point(double lon, double lat, int junction)
  {
    const auto index = static_cast<std::uint16_t>(pool.points.size() / road_planes);
    pool.points.insert(pool.points.end(), {lon, lat, 0.0, static_cast<double>(junction)});
    return index;
  }
  // The junction at a place, made on first use.
  std::uint16_t junction(double lon, double lat)
  {
    const auto key = std::make_pair(std::lround(lon * 1e6), std::lround(lat * 1e6));
    auto [it, fresh] = junctions.emplace(key, 0);
    // A repeat visit still adds a point of its own but reuses the number. Rounding the key to 1e-6
    // degrees hides the tiny differences between two roads' sums for one crossing.
    if (fresh) it->second = next_junction++;
    return point(lon, lat, it->second);
  }
};

// Stops along one road: its junctions and evenly spaced shape points.
std::vector<std::uint16_t> road(builder& b, double lon0, double lat0, double lon1, double lat1,
                                const std::vector<double>& junction_fractions, double (*swing)(double))
{
  std::vector<std::uint16_t> pts;
  const double len = std::hypot(lon1 - lon0, lat1 - lat0);
  const int steps = std::max(1, static_cast<int>(len / shape_step));
  std::vector<double> stops;
  for (int k = 0; k <= steps; ++k) stops.push_back(static_cast<double>(k) / steps);
  for (double f : junction_fractions) stops.push_back(f);
  // Junction fractions can coincide with the even steps, as 0 and 1 do, so near-equal stops are
  // merged after sorting; otherwise a road would hold two points at one place.
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end(), [](double a, double c) { return std::fabs(a - c) < 1e-9; }),
              stops.end());
  for (double f : stops) {
    const bool is_junction =
        f == 0.0 || f == 1.0 ||
        std::any_of(junction_fractions.begin(), junction_fractions.end(), [f](double j) { return std::fabs(j - f) < 1e-9; });
    const double lon = lon0 + (lon1 - lon0) * f + (swing ? swing(f) : 0.0);
    const double lat = lat0 + (lat1 - lat0) * f;
    pts.push_back(is_junction ? b.junction(lon, lat) : b.point(lon, lat, 0));
  }
  return pts;
}

// One full sine turn, zero at both ends: 0.004 degrees east at a quarter of the way, west at three
// quarters. The highway so stays between -122.270 and -122.262, clear of the north-south roads and
// the power line, and needs junctions only with the east-west roads.
double highway_swing_at(double f) { return highway_swing * std::sin(f * M_PI * 2.0); }

}  // namespace

int add_road_network(dsf_tile_desc& d, int lat, int lon)
{
  if (std::floor(west) != lon || std::floor(south) != lat) return 0;
  builder b;
  b.pool.planes = road_planes;
  b.pool.scale = {1.0f, 1.0f, 0.0f, 0.0f};
  b.pool.offset = {static_cast<float>(lon), static_cast<float>(lat), 0.0f, 0.0f};
  std::vector<std::pair<int, std::vector<std::uint16_t>>> chains;
  const double height = north - south, width = east - west;
  std::vector<double> at_ew;
  for (double y : ew_roads) at_ew.push_back((y - south) / height);
  for (double x : ns_roads) chains.push_back({world_art::road_local, road(b, x, south, x, north, at_ew, nullptr)});
  std::vector<double> at_ns;
  for (double x : ns_roads) at_ns.push_back((x - west) / width);
  // The highway crosses the east-west roads where it swings past them.
  constexpr double reach = 0.012;  // the highway runs on beyond the grid
  // Fraction of the highway's length at latitude y: for 47.428 it is 0.012 / 0.068, about 0.176,
  // where the swing is about 0.0036 degrees east.
  auto along_highway = [&](double y) { return (y - south + reach) / (height + 2 * reach); };
  for (double y : ew_roads) {
    // The swing puts this crossing at a different longitude for each road, so it is added for one
    // road and taken off again.
    at_ns.push_back((highway_lon + highway_swing_at(along_highway(y)) - west) / width);
    chains.push_back({world_art::road_local, road(b, west, y, east, y, at_ns, nullptr)});
    at_ns.pop_back();
  }
  std::vector<double> at_ew_highway;
  for (double y : ew_roads) at_ew_highway.push_back(along_highway(y));
  chains.push_back({world_art::road_highway, road(b, highway_lon, south - reach, highway_lon, north + reach,
                                                  at_ew_highway, highway_swing_at)});
  // No fractions are given, so the line passes over the roads without joining them.
  chains.push_back({world_art::road_powerline, road(b, power_lon, south - 0.02, power_lon, north + 0.02, {}, nullptr)});
  const auto definition = static_cast<std::uint32_t>(d.network_defs.size());
  d.network_defs.emplace_back(world_art::road_network_path);
  const auto pool_index = static_cast<std::uint16_t>(d.pools32.size());
  d.pools32.push_back(std::move(b.pool));
  d.commands.pool(pool_index);
  d.commands.junction_offset(0);
  d.commands.definition(definition);
  int written = 0;
  for (const auto& [type, pts] : chains) {
    d.commands.road_subtype(static_cast<std::uint8_t>(type));
    if (d.commands.chain(pts)) ++written;
  }
  return written;
}

}  // namespace scenery_gen
