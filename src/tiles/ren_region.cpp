/*
 * Creates tiles, links them to their neighbours and registers them in both the load-ordered list
 * and the key table. A tile is placed first, then wired, read and added, in that order.
 * load_degree runs all four steps at once, or stops after placing and queues the tile for the
 * background loader. Lookup, wiring and the ownership test go through the key table, so a tile
 * found only in the list counts as somebody else's.
 */
#include "tiles/ren_region.h"

#include <cstdint>
#include <cstdio>

#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "placement/load_region.h"
#include "shell/thread_wrapper.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"
#include "utl/threadpool.h"

// Constructed in this order and destroyed in the reverse one.
UTL_stat region_async_per_frame("region/async_per_frame", stat_control, 1.0f);
REN_region master_region;
static UTL_remote_cmd dump_quadtree_cmd("dump quadtree stats", dump_quadtree_stats);
static UTL_remote_cmd dump_ytest_cmd("dump ytest stats", dump_ytest_stats);

namespace {

// Neighbour cells by slot: west, north-west, north, north-east, east,
// south-east, south, south-west.
constexpr int neighbour_dlon[tile_dir_count] = {-1, -1, 0, 1, 1, 1, 0, -1};
// Slots four apart hold opposite offsets: slot 1 is (-1, 1) and slot 5 is (1, -1).
constexpr int neighbour_dlat[tile_dir_count] = {0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

unsigned REN_tile_address(const REN_degree* tile)
{
  return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(tile));
}

REN_region::REN_region() = default;
REN_region::~REN_region() = default;

bool REN_region_loads_in_background()
{
  return glExt.threaded_avail && g_threadpool && g_threadpool->get_num_threads() > 0;
}

void REN_region::load_degree(int lon, int lat, int col, int row, int async)
{
  for (const REN_degree* t : pending_degrees)
    if (t->lat == lat && t->lon == lon) return;
  if (degree_table.count(REN_tile_key(lon, lat))) return;

  auto* tile = new REN_degree;
  tile->place(geoid, lon, lat, col, row);
  tile->init_flatten();
  std::printf("IO_Scene of %d,%d (async=%d) as 0x%08x\n", lat, lon, async, REN_tile_address(tile));
  if (async && REN_region_loads_in_background()) {
    pending_degrees.push_back(tile);
    return;
  }
  // Wiring is one-way here: the neighbours learn of the tile only in add_degree, once it has been
  // read.
  wire_degree(tile);
  read_degree(tile);
  add_degree(tile);
}

void REN_region::wire_degree(REN_degree* tile)
{
  for (int slot = 0; slot < tile_dir_count; ++slot) {
    // Wrapped below because keys are unique only for longitudes -180 to 179: unwrapped, (180, 10)
    // gives 3780, the key of (-180, 11).
    int lon = tile->lon + neighbour_dlon[slot];
    const int lat = tile->lat + neighbour_dlat[slot];
    while (lon < -180) lon += 360;
    while (lon > 179) lon -= 360;
    const auto found = degree_table.find(REN_tile_key(lon, lat));
    tile->neighbors[slot] = found != degree_table.end() ? found->second : nullptr;
  }
}

void REN_region::add_degree(REN_degree* tile)
{
  for (int slot = 0; slot < tile_dir_count; ++slot)
    if (REN_degree* n = tile->neighbors[slot]) n->neighbors[tile_opposite(slot)] = tile;
  degrees.push_back(tile);
  degree_table[REN_tile_key(tile->lon, tile->lat)] = tile;
}

REN_degree* REN_region::find_lon_lat(int lon, int lat) const
{
  const auto found = degree_table.find(REN_tile_key(lon, lat));
  return found != degree_table.end() ? found->second : nullptr;
}

// Looks up the tile's own cell, so the tile must still exist and the table be filled; start_region
// asks before it clears the table.
bool REN_region::owns(const REN_degree* tile) const
{
  const auto found = degree_table.find(REN_tile_key(tile->lon, tile->lat));
  return found != degree_table.end() && found->second == tile;
}

void REN_region::init_async_loader()
{
  std::printf("Starting thread loader.\n");
  finished_queue = std::make_unique<UTL_message_queue<REN_degree*>>();
}

void REN_region::kill_async_loader()
{
  // Brings in a tile still being read before the queue goes, since the worker posts to that queue.
  // Tiles merely pending stay listed.
  clear_pending_degrees(0);
  finished_queue.reset();
}

void REN_region::post_load_processing(int flag)
{
  std::printf("Kicking off async tex load.\n");
  obj_purge_unused();
  tman.purge_unused_texes();
  after_load_region(flag);
}

float REN_region::get_lowest_water_msl() const
{
  if (degrees.empty()) return 0.0f;
  float lowest = 9.9e9f;
  for (const REN_degree* t : degrees)
    if (t && t->lowest_water < lowest) lowest = t->lowest_water;
  return lowest;
}
