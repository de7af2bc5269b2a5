#pragma once
// Road networks of a tile and the cars that drive them: the least of the
// road definition, chains and car navigation that the tile's queues and
// per-frame step use. Draping, grading and drawing the roads come with the
// road builders.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "scenery/road_def.h"
#include "tiles/ren_quadtree.h"
#include "utl/stats.h"

class TEX_obj;
struct obj_mod_struct;
struct REN_ytest_buckets;
class REN_debug;
class REN_extrude_patch;
class REN_extrude_object;
struct REN_degree;

using road_type_def = RoadDef_t::RoadType;

struct road_junction;

// One end of a chain seen from a junction: at_end true when the chain's
// last point lies there.
using road_leg = std::pair<struct road_chain*, bool>;

// One road chain: on-curve points with Bezier control points between them
// (pt_flags bit 0), in the tile frame. Its two ends carry a stacking level.
struct road_chain {
  std::uint16_t type = 0;
  std::uint8_t cell = 0;  // iz * 16 + ix of the list that holds it
  std::vector<float> pts;  // x, y, z per point
  // Per point (or empty): bit 0 control point, the high four bits the
  // drape choice.
  std::vector<std::uint8_t> pt_flags;
  road_junction* start_junction = nullptr;
  road_junction* end_junction = nullptr;
  int start_level = 0, end_level = 0;
  road_chain* next = nullptr;  // the next chain of the cell

  int last() const { return static_cast<int>(pts.size() / 3) - 1; }
  const float* pt(int i) const { return &pts[3 * static_cast<std::size_t>(i)]; }
  bool is_control(int i) const
  {
    return static_cast<std::size_t>(i) < pt_flags.size() && (pt_flags[static_cast<std::size_t>(i)] & 1) != 0;
  }
  // Straight distances between all points, control points included.
  float length() const;

  // The walk over on-curve points: the next one after i (the last point
  // whatever its flag; -1 when i is the last), the one before (-1 at 0).
  int next_n(int i) const;
  int prev_n(int i) const;
  float get_segment_length(int i) const;
  float get_total_length() const;
  // Piece and parameter m metres from the start (or the end).
  std::pair<int, float> t_for_meters(float m, bool from_end) const;
  // Point and unit direction at parameter t of the piece starting at i.
  void get_pt_dir_for_t(int i, float t, float out[6]) const;
  void get_pt_dir_for_meters(float m, bool from_end, float out[6]) const;
  // In [0, 1], varying smoothly with the chain's first point.
  float get_chain_noise_seed_() const;
  // Makes the chain straight within distance of one end; true when it
  // changed.
  bool straighten_road_to(bool at_end, float distance);
  // Rebuilds the end part as one cubic piece from the first on-curve point
  // at least distance from the end into ref (point, then unit direction
  // from the junction into the chain).
  void remake_curve_for_end(bool at_end, const float ref[6], float distance);

  // Appends the cross-sections (left point, right point, direction: 9
  // floats each) of the chain between the two pull-back distances, with the
  // shape point starting each one's segment in idx; the last one gets the
  // index of the last point.
  void CreateChainFootprint(float left, float right, float pull_start, float pull_end, std::vector<float>& pts,
                            std::vector<int>& idx) const;
  // The cross-sections of the segment starting at on-curve point n (next
  // being the one after it) between parameters t_start and t_end.
  void CreateChainFootprintSection(float left, float right, int n, int next, float t_start, float t_end,
                                   std::vector<float>& pts, std::vector<int>& idx) const;
};

// Appends the cross-sections of the cubic piece ctrl (4 points) from start
// to end (points on the curve at t0 and t1), halving it while it bends more
// than the smoothing tunables allow. prev_dir, when given, mitres the first.
void push_bezier_recursive(const float* ctrl, const float* prev_dir, int n, std::vector<float>& pts,
                           std::vector<int>& idx, const float* start, const float* end, float left, float right,
                           int depth, float t0, float t1);

// Where chains meet. Its position is that of the first chain to reach it.
struct road_junction {
  std::vector<road_leg> legs;
  std::int16_t rule = -1;  // -1 not matched, -2 no geometry, -3 composite, else a rule
  float pt[3] = {};
  std::map<int, float> levels;  // per level the lowest height its roads may have here
  road_junction* next = nullptr;
  std::uint8_t draped = 0;
  std::uint8_t cell = 0;

  float get_level(int level) const;
  void set_minimum_for_level(int level, float h);
  bool is_top_of_stack(int level) const;
  bool is_bottom_of_stack(int level) const;
  static bool can_connect(const road_leg& a, const road_leg& b);
  void sort_clockwise();
};

inline int leg_level(const road_leg& l) { return l.second ? l.first->end_level : l.first->start_level; }

// The network of one definition of a tile in a 16 x 16 division of it.
// Cell lists are indexed 16 ix + iz (ix along x from x_lo, iz along z).
inline constexpr int road_cells_per_side = 16;
inline constexpr int road_cell_count = road_cells_per_side * road_cells_per_side;

class road_grid {
 public:
  road_grid() = default;
  road_grid(const road_grid&) = delete;
  road_grid& operator=(const road_grid&) = delete;

  // Puts the chain (of at least two points) at the end of the cell's list,
  // which takes it over, with a dead end at each of its ends.
  road_chain* add_chain(int cell, std::unique_ptr<road_chain> chain);
  road_chain* first(int cell) const { return cells_[cell]; }
  road_junction* first_junction(int cell) const { return junction_cells_[cell]; }
  road_junction** junction_link(int cell) { return &junction_cells_[cell]; }
  void clear();

  // A network read from a binary tile is sized before it is built:
  // junction numbers 1 to max_node and, per cell [ix][iz], a block of as
  // many chains as counts gives.
  void Preallocate(int max_node, const int counts[road_cells_per_side][road_cells_per_side]);
  // Takes chain `index` of the cell's block, joins it to the two junctions
  // (a junction the first chain reaches takes that chain's point as its
  // position; the y of each point carries that end's level) and puts it at
  // the head of the cell's list. Null when the cell, the index or a
  // junction number lies outside what was preallocated.
  road_chain* AddSimpleSegmentDirect(int ix, int iz, int index, int type, int node_a, int node_b, const float pt_a[3],
                                     const float pt_b[3]);
  // The chain takes the points over; pts is left with its former points.
  void AddShapePointVectorAndClear(road_chain* chain, std::vector<float>& pts);
  // Files every junction into the cell of its position over
  // [x_lo, x_hi] x [z_lo, z_hi] and drops the node table.
  void ProcessChainsPreallocated(float x_lo, float x_hi, float z_lo, float z_hi);
  int preallocated(int ix, int iz) const;

  // Incremental loading: a chain between two nodes (made on first
  // mention), or with reuse the chain that already joins them.
  road_chain* AddSimpleSegment(int type, int node_a, int node_b, const float pt_a[3], const float pt_b[3], bool reuse);
  // Shape points go before the chain's last point.
  void AddShapePoint(road_chain* chain, int n, const float* points);
  void ProcessChains(float x_lo, float x_hi, float z_lo, float z_hi);

  // A stand-alone chain from j along dir (not in any list).
  road_chain* FakeChainFrom(road_junction* j, const float dir[3], float length, int type);

  // Clean-up of a processed network.
  static bool CanMerge(const road_junction* j);
  void MergeChains(road_junction* j, road_junction** link);
  static bool CanSplit(const road_junction* j);
  void SplitJunction(road_junction* j, std::vector<road_junction*>& made);
  // Unlinks j (through link, or from its cell's list) and recycles it.
  void release_junction(road_junction* j, road_junction** link);
  void purge_unused_chains();
  // Splits, merges and releases every cell's junctions, sorting legs
  // clockwise first.
  void clean_up();

  // Once per network when its tile is finished: heights on the terrain,
  // drape choices, stacked levels, clean-up and junction rules.
  void ProcessChainsDraped(const RoadDef_t& defs, REN_ytest_buckets* buckets, REN_debug* debug);
  // Builds cell (x, y) for one draw layer (a shader of defs) into the sinks.
  void ExtrudeArea(int layer, const RoadDef_t& defs, int x, int y, REN_extrude_patch* patch,
                   REN_extrude_object* objects, REN_degree* tile, int tag);

  // The road level and sloped-runway switch a tile read loads this network
  // with, taken once per read (-1 until then), so that counting and
  // building agree.
  int load_road_level = -1;
  int load_sloped_runways = 0;

 private:
  road_chain* new_chain();
  road_junction* new_junction();

  road_chain* cells_[road_cell_count] = {};
  road_junction* junction_cells_[road_cell_count] = {};
  std::vector<road_junction*> node_index_;  // by node number; entry 0 empty
  std::deque<road_junction> junctions_;
  std::deque<road_chain> loose_chains_;  // made one by one, stubs included
  std::vector<std::unique_ptr<road_chain[]>> chain_blocks_;
  road_chain* cell_block_[road_cell_count] = {};
  int cell_block_size_[road_cell_count] = {};
  std::vector<std::unique_ptr<road_chain>> added_;
  // Guards matching a junction that reaches a build job unmatched.
  std::mutex match_lock_;
  road_junction* pending_junctions_ = nullptr;
  std::vector<road_chain*> pending_chains_;
  std::vector<road_junction*> free_junctions_;
  std::vector<road_chain*> free_chains_;
};

// Grades shape points a..b of a virtual chain between its ends.
void resmooth_chain_recursive(std::vector<float>& pts, std::vector<unsigned char>& flags, std::vector<float>& dist,
                              int a, int b, REN_debug* debug, const RoadDef_t::RoadDrape& type);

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
  int backwards = 0;  // drives from the chain's last point towards its first
  const RoadDef_t::RoadType* type = nullptr;
  int spec_index = 0;          // the lane: index into type->cars
  int segment = car_unplaced;  // first point (chain order) of the piece it drives
  int counter = 0;             // advanced at each random draw
  unsigned seed = 0;
  float start_time = 0.0f;
  std::multimap<float, REN_car_instance*>::iterator schedule;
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

// Counters of the traffic, shared by every tile's per-frame work.
extern UTL_stat cars_out_of_bounds, cars_dead_end, cars_rebucket_cache_hit, cars_rebucket_cache_miss;
extern UTL_stat cars_min_cull;

// Places a new car (segment car_unplaced, in_tree 0) at start_frac of its
// chain's length moved back by start_offset metres, or moves a car whose
// piece has ended (in_tree 1) onto its next piece, choosing the way on at
// a junction. Returns 1 when the car must go (too far from (x, z), or no
// way on), having taken it out of the tree and the schedule when in_tree.
int REN_car_do_navigation(float x, float z, float now, float start_frac, float start_offset, REN_car_instance* car,
                          std::multimap<float, REN_car_instance*>& instances,
                          REN_quadtree<scene_drive_traits>& tree, const RoadDef_t& def, int in_tree);
