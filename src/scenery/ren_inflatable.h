#pragma once
// Build jobs: a tile's art assets of one kind, divided into N x N cells,
// each cell with one job that builds (inflates) the cell's geometry into
// the group's draw layers when the viewer comes within the group's radius
// of the cell's centre, and removes (deflates) it when the viewer leaves.
//
// A job builds layer by layer: the kind's build steps, then the extruder's
// GL buffers, run as one pool task on a worker (or on the main thread when
// the pool has no workers); the finished layer comes back through the run
// loop, where the main thread files its records into the layer quadtrees
// and sets up the next layer. Without a pool at all (tools and tests) the
// whole job runs at once on the calling thread.
#include <memory>
#include <string>
#include <vector>

#include "scenery/ren_extrude_sinks.h"
#include "utl/pool_task.h"
#include "utl/runloop.h"
#include "utl/stats.h"

struct REN_degree;
struct REN_layer;
struct UTL_geoid;
class REN_inflatablegroup;

// Counters of the cells built and torn down, and of what they hold.
extern UTL_stat inflate_cells_built;    // "scenery/cells_inflated"
extern UTL_stat inflate_cells_removed;  // "scenery/cells_deflated"
extern UTL_stat inflate_objects_live;   // "scenery/built_objects"
extern UTL_stat inflate_clusters_live;  // "scenery/built_clusters"
extern UTL_stat inflate_patches_live;   // "scenery/built_patches"

// The terrain-probe slot of a pool worker.
int inflate_probe_slot(int worker);

class REN_inflatable : public UTL_pool_task, public UTL_runloop_task {
 public:
  REN_inflatable(int col, int row) : col(col), row(row) {}
  // A job still building is withdrawn from the pool's queue first; its
  // extruder goes with it.
  ~REN_inflatable() override;
  REN_inflatable(const REN_inflatable&) = delete;
  REN_inflatable& operator=(const REN_inflatable&) = delete;

  // Worker step: the current layer's build steps and GL buffers.
  int do_it(int worker) override;
  const char* get_debug_name() override { return get_name(); }
  virtual const char* get_name() const = 0;
  virtual int count_inflate_steps(REN_layer* layer, int layer_index) = 0;
  virtual void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index,
                               int layer_count, REN_extrude_patch* patch_sink, REN_extrude_object* object_sink,
                               UTL_geoid* frame, int probe_slot) = 0;
  // May append layers and flags to the group (main thread).
  virtual void generate_layers(std::vector<REN_layer*>& layers, std::vector<int>& flags);
  // Main-thread step: files the layer and moves on.
  void do_runloop_work() override;
  const char* get_runloop_name() override { return get_name(); }

  // Main thread (or the tile's per-frame processing).
  void inflate(REN_inflatablegroup* group);
  void deflate();
  bool needs_yank();

  int col, row;
  REN_inflatablegroup* group = nullptr;
  int queued = 0;
  int inflated = 0;
  int step = 0;
  int step_count = 0;
  int layer_index = 0;
  std::unique_ptr<REN_extruder> extruder;
  int inflated_once = 0;
  std::vector<extrude_result_t> patches;
  std::vector<extrude_result_t> objects;
  std::vector<extrude_result_t> clusters;

 private:
  void setup_layer();
  void build(int worker);
  void submit();

  // The current layer and the group's layer count, taken on the main
  // thread when the layer is set up, so a worker never reads the group's
  // lists while another job appends to them.
  REN_layer* layer_now = nullptr;
  int layer_count_now = 0;
};

class REN_inflatablegroup {
 public:
  // size x size empty cells; keep_for_map 0: the group is torn down while
  // the tiles are processed around the map's position.
  REN_inflatablegroup(std::string name, int size, float radius, int keep_for_map, REN_degree* tile, int non_indexed);
  virtual ~REN_inflatablegroup();
  REN_inflatablegroup(const REN_inflatablegroup&) = delete;
  REN_inflatablegroup& operator=(const REN_inflatablegroup&) = delete;

  void add_layer(REN_layer* layer, int flag);
  // Stores the job in cell (col, row), which takes it over; returns the
  // slot col + size * row. A cell outside the grid deletes the job, -1.
  int add_inflatable(int col, int row, REN_inflatable* job);
  void inflate_subgroup(int col, int row);
  void deflate_subgroup(int col, int row);
  // Builds the cells whose centres lie strictly within radius of tile-frame
  // (x, z), unless the cell is on a border toward a tile not loaded;
  // removes the others. map_view: the tiles are processed around the map.
  void queue_for_location(float x, float z, int map_view, REN_degree* tile);
  // Withdraws the queued jobs from the pool (pool halted, run loop drained).
  void yank_group();

  REN_inflatable* job(int col, int row) const { return cells[static_cast<std::size_t>(col + size * row)].get(); }
  int inflated_count() const;

  int size;
  REN_degree* degree;
  std::string name;
  std::vector<REN_layer*> layers;
  std::vector<int> layer_flags;
  std::vector<std::unique_ptr<REN_inflatable>> cells;  // size * size, slot col + size * row
  int keep_for_map;
  int non_indexed;
  float radius;
};
