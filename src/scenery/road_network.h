#pragma once
// Road networks of a tile and the cars that drive them: the least of the
// road definition, chains and car navigation that the tile's queues and
// per-frame step use. Draping, grading and drawing the roads come with the
// road builders.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "render/ren_std_shader_block.h"
#include "tiles/ren_quadtree.h"

class TEX_obj;
struct obj_mod_struct;
struct REN_ytest_buckets;
class REN_debug;

// One part of a car choice: the objects it draws one of, and the spacing
// kept before and after it along the chain (metres).
struct road_car_part {
  std::vector<obj_mod_struct*> objects;
  float gap_before = 0.0f;
  float gap_after = 0.0f;
};
struct road_car_choice {
  std::vector<road_car_part> parts;
};

// A kind of traffic on a road type: how dense it is, which way it drives,
// and the car-choice list it draws from.
struct road_car_spec {
  int backwards = 0;
  int choice_list = 0;  // index into RoadDef_t::car_choices
  float cars_per_km = 0.0f;
  float speed = 15.0f;  // metres per second
};

struct road_type_def {
  REN_multi_shader shader;
  TEX_obj* texture = nullptr;
  std::vector<road_car_spec> car_specs;
};

struct RoadDef_t {
  std::vector<road_type_def> types;
  std::vector<int> offsets;  // per road type: the polygon offset of its layer
  std::vector<std::vector<road_car_choice>> car_choices;
  // Cars per kilometre of every road type, whatever its traffic, used to
  // size a cell's share of cars.
  float cars_per_km = 0.0f;

  // The road type that carries the car specifications for (type, variant);
  // null for a type the definition does not have. Variants do not change
  // the type yet.
  const road_type_def* get_real_type_for(int type, int variant) const;
  void Clear();
};

// One road chain of a cell: a polyline in the tile frame.
struct road_chain {
  std::uint16_t road_type = 0;
  std::vector<std::uint8_t> bytes;  // first entry: variant in the high four bits
  road_chain* next = nullptr;       // the next chain of the cell
  std::vector<float> pts;           // x, y, z per point
  float length() const;
};

// The chains of a tile by cell of a 16 x 16 division: 16 column + row.
inline constexpr int road_cells_per_side = 16;
inline constexpr int road_cell_count = road_cells_per_side * road_cells_per_side;

class road_grid {
 public:
  // Appends the chain to the cell's list, which takes it over.
  road_chain* add_chain(int cell, std::unique_ptr<road_chain> chain);
  road_chain* first(int cell) const { return cells_[cell]; }
  void clear();

 private:
  road_chain* cells_[road_cell_count] = {};
  std::vector<std::unique_ptr<road_chain>> chains_;
};

// Cars a chain can hold: for the whole definition and for one kind of
// traffic.
float CalcCapacity(const road_chain& chain, const RoadDef_t& def);
float CalcCapacity(const road_chain& chain, const road_car_spec& spec);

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
