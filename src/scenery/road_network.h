#pragma once
// Road networks of a tile and the cars that drive them: the least of the
// road definition, chains and car navigation that the tile's queues and
// per-frame step use. Draping, grading and drawing the roads come with the
// road builders.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "scenery/road_def.h"
#include "tiles/ren_quadtree.h"
#include "utl/stats.h"

class TEX_obj;
struct obj_mod_struct;
struct REN_ytest_buckets;
class REN_debug;

using road_type_def = RoadDef_t::RoadType;

struct road_junction;

// One road chain of a cell: a polyline in the tile frame.
struct road_chain {
  std::uint16_t road_type = 0;
  std::vector<std::uint8_t> bytes;  // first entry: variant in the high four bits
  road_chain* next = nullptr;       // the next chain of the cell
  std::vector<float> pts;           // x, y, z per point
  road_junction* start_node = nullptr;
  road_junction* end_node = nullptr;
  float length() const;
};

// Where chains meet. Its position is that of the first chain to reach it.
struct road_junction {
  float pos[3] = {};
  std::vector<road_chain*> chains_out;  // chains that start here
  std::vector<road_chain*> chains_in;   // chains that end here
  road_junction* next = nullptr;        // the next junction of the cell
};

// The chains of a tile by cell of a 16 x 16 division: 16 column + row.
inline constexpr int road_cells_per_side = 16;
inline constexpr int road_cell_count = road_cells_per_side * road_cells_per_side;

class road_grid {
 public:
  // Appends the chain to the cell's list, which takes it over.
  road_chain* add_chain(int cell, std::unique_ptr<road_chain> chain);
  road_chain* first(int cell) const { return cells_[cell]; }
  road_junction* first_junction(int cell) const { return junction_cells_[cell]; }
  void clear();

  // A network read from a tile is sized before it is built: junction
  // identifiers 1 to max_node and, per cell [column][row], a block of as
  // many chains as counts gives.
  void Preallocate(int max_node, const int counts[road_cells_per_side][road_cells_per_side]);
  // Takes chain `index` of the cell's block, joins it to the two junctions
  // (a junction the first chain reaches takes that chain's point as its
  // position) and puts it at the head of the cell's list. Null when the
  // cell, the index or a junction identifier lies outside what was
  // preallocated.
  road_chain* AddSimpleSegmentDirect(int col, int row, int index, int type, int start_node, int end_node,
                                     const float start_pt[3], const float end_pt[3]);
  // The chain takes the points over; pts is left with the chain's former
  // points.
  void AddShapePointVectorAndClear(road_chain* chain, std::vector<float>& pts);
  // Files every junction that has chains into the cell of its position
  // over [x_lo, x_hi] x [z_lo, z_hi] (rows from z_lo) and drops the
  // identifier table.
  void ProcessChainsPreallocated(float x_lo, float x_hi, float z_lo, float z_hi);
  // How many chains the cell was given; 0 before Preallocate.
  int preallocated(int col, int row) const;

  // The road level and sloped-runway switch a tile read loads this network
  // with, taken once per read (-1 until then), so that counting and
  // building agree.
  int load_road_level = -1;
  int load_sloped_runways = 0;

 private:
  road_chain* cells_[road_cell_count] = {};
  std::vector<std::unique_ptr<road_chain>> chains_;
  road_junction* junction_cells_[road_cell_count] = {};
  std::vector<road_junction*> node_index_;  // by identifier; entry 0 empty
  std::deque<road_junction> junctions_;
  std::vector<std::unique_ptr<road_chain[]>> chain_blocks_;
  road_chain* cell_block_[road_cell_count] = {};
  int cell_block_size_[road_cell_count] = {};
};

// Tunable "cars/density_factor": a factor on every capacity.
extern UTL_stat cars_density_factor;

// Cars a chain should hold at the traffic level "reno/draw_cars_05": for
// every lane of its road type and for one lane.
float CalcCapacity(const road_chain& chain, const RoadDef_t& def);
float CalcCapacity(const road_chain& chain, const RoadDef_t::CarSpec& lane);

// One car. Its drawn record belongs to its layer's car tree (which frees
// it with the layer); the rest is the navigation state, owned by the
// tile's car state.
struct REN_car_instance {
  static constexpr int car_unplaced = -10;
  explicit REN_car_instance(obj_mod_struct* obj);

  scene_drive_struct* rec;
  const road_chain* chain = nullptr;
  int backwards = 0;
  const road_type_def* type = nullptr;
  int spec_index = 0;
  int segment = car_unplaced;  // index of the chain segment it drives
  float along = 0.0f;          // metres into that segment where it starts
  float from[3] = {}, to[3] = {};  // the stretch it drives now (tile frame)
  unsigned seed = 0;
  float start_time = 0.0f;
};

// Frees a car that is in no tree and no time map.
inline void REN_car_delete(REN_car_instance* car)
{
  delete car->rec;
  delete car;
}

// Takes the car's record out of its layer's car tree (by its present
// sphere); a root left empty goes to the tree's free nodes.
void REN_car_remove_from_tree(REN_car_instance* car, REN_quadtree<scene_drive_traits>& tree);

// A car beyond this distance from the viewer leaves the network when the
// navigation checks distances.
inline constexpr float car_drop_distance = 50000.0f;

// Places a new car (segment car_unplaced) at start_frac of its chain's
// length (from the far end for backwards cars) moved on by start_offset
// metres, or moves a placed car onto its next segment. The car is taken
// out of its tree and the time map and put back under its new sphere and
// next time. Returns 1, with the car out of both, when it runs off its
// chain or (check_distance) lies beyond car_drop_distance of (x, z); the
// caller deletes it.
int REN_car_do_navigation(float x, float z, float now, float start_frac, float start_offset, REN_car_instance* car,
                          std::multimap<float, REN_car_instance*>& instances,
                          REN_quadtree<scene_drive_traits>& tree, const RoadDef_t& def, int check_distance);
