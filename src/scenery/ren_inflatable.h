#pragma once
// Build-job groups: a tile's art assets of one kind, divided into N x N
// cells, each with one job that builds (inflates) the cell's geometry into
// the group's draw layers when the viewer comes within the group's radius
// of the cell's centre and removes (deflates) it when the viewer leaves.
//
// The jobs here are the least the tile's queues and per-frame step need:
// their cell, their kind's parameters and whether they are inflated. What
// each kind builds, and running that work on the pool, come with the
// scenery builders.
#include <memory>
#include <string>
#include <vector>

struct REN_degree;
struct REN_layer;

class REN_inflatable {
 public:
  REN_inflatable(int col, int row) : col(col), row(row) {}
  virtual ~REN_inflatable() = default;
  REN_inflatable(const REN_inflatable&) = delete;
  REN_inflatable& operator=(const REN_inflatable&) = delete;

  virtual void inflate() { inflated = true; }
  virtual void deflate() { inflated = false; }
  // Withdraws work queued on the pool; nothing is queued yet.
  virtual void yank() {}

  int col, row;
  bool inflated = false;
};

class REN_inflatablegroup {
 public:
  // grid x grid empty cells; flag 0 makes queue_for_location deflate every
  // cell while its own flag is set; extra goes to the jobs' extruders.
  REN_inflatablegroup(std::string name, int grid, float radius, int flag, REN_degree* tile, int extra);
  virtual ~REN_inflatablegroup() = default;
  REN_inflatablegroup(const REN_inflatablegroup&) = delete;
  REN_inflatablegroup& operator=(const REN_inflatablegroup&) = delete;

  // Appends a layer (may be null) with its per-layer flag; non-zero builds
  // it with the light-collecting extruder.
  void add_layer(REN_layer* layer, int flag);
  // Stores the job in cell (col, row), which takes it over; returns the
  // slot col + grid * row. A cell outside the grid deletes the job, -1.
  int add_inflatable(int col, int row, REN_inflatable* job);
  // Inflates the idle jobs whose cell centres lie strictly within radius
  // of tile-frame (x, z), unless the cell is on a border toward a tile not
  // loaded; deflates the others.
  void queue_for_location(float x, float z, int flag, REN_degree* tile);
  void yank_group();

  REN_inflatable* job(int col, int row) const { return jobs[static_cast<std::size_t>(col + grid * row)].get(); }
  int inflated_count() const;

  std::string name;
  int grid;
  float radius;
  int flag;
  int extra;
  REN_degree* tile;
  std::vector<REN_layer*> layers;
  std::vector<int> layer_flags;
  std::vector<std::unique_ptr<REN_inflatable>> jobs;  // grid * grid, slot col + grid * row
};
