#pragma once
// The scenery region: the one-degree tiles loaded around the aircraft. It
// reads missing tiles one at a time on the worker pool (the region itself is
// that pool task), hands finished tiles to the main thread, runs every
// tile's per-frame work on a swarm, and keeps, drops and moves tiles when
// the region changes or the local frame re-centres.
//
// Threads: the main thread owns every member and creates, adds and destroys
// every tile. One pool worker at a time reads the tile in flight and writes
// only that tile and the finished queue. The tile list changes only after
// the buffer swap and behind pool barriers, when nobody else reads it.
#include <atomic>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "utl/message_queue.h"
#include "utl/pool_task.h"
#include "utl/threadpool_swarm.h"

struct REN_degree;
struct UTL_geoid;
class UTL_stat;
class UTL_threadpool_barrier;

// One tile's per-frame work for one frame; owned by the region.
class REN_region_per_frame : public UTL_pool_task {
 public:
  void set_for(REN_degree* tile, float at_x, float at_z, int preview);
  int do_it(int worker) override;
  const char* get_debug_name() override { return "degree per-frame work"; }

  REN_degree* degree = nullptr;
  float x = 0.0f;
  float z = 0.0f;
  int map_preview = 0;  // 1 around the map window's centre, 0 for the flight
};

class REN_region : public UTL_pool_task {
 public:
  REN_region();
  // Frees the region's own containers only: it runs at exit, after the
  // rest of the system, so tiles still held are left alone.
  ~REN_region() override;
  REN_region(const REN_region&) = delete;
  REN_region& operator=(const REN_region&) = delete;

  // The background read of loading_degree; never deletes the region.
  int do_it(int worker) override;
  const char* get_debug_name() override { return "DSF tile loader"; }

  // Creates the tile of the cell at grid (col, row) and reads it now, or
  // queues it for the background loader when async and threaded loading
  // is possible. A cell pending or loaded already is left alone.
  void load_degree(int lon, int lat, int col, int row, int async);
  // The background loader's step, once per frame after the buffer swap.
  void load_dsf_per_frame();
  void add_degree(REN_degree* tile);
  // Fills the tile's neighbour slots from the loaded tiles.
  void wire_degree(REN_degree* tile);
  REN_degree* find_lon_lat(int lon, int lat) const;
  void init_async_loader();
  void kill_async_loader();
  // Brings the tile in flight home; with force reads every pending tile now.
  void clear_pending_degrees(int force);
  // Frees unused objects and textures and runs the after-load fix-ups.
  void post_load_processing(int flag);

  // Region change, main thread, pool halted (see load_region).
  void mark_all_for_death();
  // Keeps the file-read tile and any pending tile of the cell.
  void mark_for_life(int lon, int lat);
  void yank_inflatables();
  // Rebuilds the airport list and destroys every tile marked for death.
  void start_region();
  void finish_region(int force);
  // Moves the loaded tiles into the re-centred frame; tiles still pending
  // were placed for the old frame, so they are dropped and the region
  // loader requests them again.
  void rotate_whole_region(UTL_threadpool_barrier* barrier, UTL_geoid* frame, const double* matrix, float shift_a,
                           float shift_b);
  void unload_all_degrees();
  // Loads and builds, on this thread, everything local (x, z) needs.
  void reg_preload_all(float x, float z, int map_preview);
  // Orderly shut-down, pool stopped: destroys every tile the region still
  // holds in any state.
  void destroy_all_degrees();

  // The frame's tile work: started before the flight model, collected
  // before the world is drawn.
  void start_processing_per_frame(float x, float z, int map_preview);
  void end_processing_per_frame();
  // 0 with no tile, else the lowest water surface of the loaded tiles.
  float get_lowest_water_msl() const;

  // Whether the tile came in through add_degree. Tiles listed in degrees
  // by anyone else (a test's ground) are theirs: the region neither moves
  // nor destroys them.
  bool owns(const REN_degree* tile) const;

  // Loaded tiles in load order.
  std::vector<REN_degree*> degrees;
  std::unordered_map<int, REN_degree*> degree_table;
  std::unique_ptr<UTL_message_queue<REN_degree*>> finished_queue;
  std::list<REN_degree*> pending_degrees;
  REN_degree* loading_degree = nullptr;
  std::vector<std::unique_ptr<REN_region_per_frame>> per_frame_tasks;
  UTL_threadpool_swarm per_frame_swarm{"region_per_frame"};

 private:
  // Reads loading_degree on the calling thread.
  void read_loading_degree();
  // Destroys the loaded tiles the region owns and forgets them.
  void release_owned_degrees();
  // Whoever sets this first reads the tile in flight: its pool task, or the
  // main thread waiting for a task still queued behind a barrier.
  std::atomic<bool> load_claimed{false};
};

// The tile key of the cell whose south-west corner is (lon, lat).
inline int REN_tile_key(int lon, int lat) { return lat * 360 + lon; }
// A tile's address as the region's progress lines print it.
unsigned REN_tile_address(const REN_degree* tile);
// Tiles can be read on the pool: its workers have shared OpenGL contexts.
bool REN_region_loads_in_background();

// Fills one tile from the scenery packages in priority order, falling back
// to the default tile. Main thread or the pool worker of the tile in flight.
void read_degree(REN_degree* tile);

void dump_quadtree_stats();
void dump_ytest_stats();

// "region/async_per_frame": 0 runs the tiles' per-frame work on the main
// thread.
extern UTL_stat region_async_per_frame;
extern REN_region master_region;
