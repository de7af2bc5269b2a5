#pragma once
// The car traffic of one road network of a tile: which of its 16 x 16
// cells carry cars now, how many cars they hold, where the spawning walk
// stands, and the cars in order of their next navigation time.
#include <map>
#include <unordered_map>

#include "scenery/road_network.h"

struct REN_layer;

// The cars a cell's chains hold, from its first chain on: the sum is
// truncated after every addition, as car counts are whole.
int road_cell_capacity(const road_chain* first, const RoadDef_t& def);

struct REN_car_stuff {
  REN_car_stuff();
  // Deletes the cars' navigation state; their drawn records go with the
  // layers' car trees.
  ~REN_car_stuff();
  REN_car_stuff(REN_car_stuff&&) = default;
  REN_car_stuff& operator=(REN_car_stuff&&) = delete;

  // Cell index 16 column + row; column from xmin, row from zmin (north).
  int cell_active[road_cell_count];  // 1 carries cars, 0 not, -1 not yet decided
  int cell_capacity[road_cell_count];
  const road_chain* cell_cursor[road_cell_count];
  unsigned target = 0;
  int iter_col = 0, iter_row = 0;
  std::multimap<float, REN_car_instance*> instances;
  std::unordered_map<obj_mod_struct*, REN_layer*> layer_for_obj;
};
