#pragma once
// The build jobs of each scenery kind, one per cell of their group.
#include "scenery/ren_inflatable.h"

struct REN_inflatable_objects : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_facades : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_beaches : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_string : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_paint : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_draped : REN_inflatable {
  using REN_inflatable::REN_inflatable;
};
struct REN_inflatable_airports : REN_inflatable {
  REN_inflatable_airports(REN_degree* tile, int col, int row) : REN_inflatable(col, row), tile(tile) {}
  REN_degree* tile;
};
struct REN_inflatable_roads : REN_inflatable {
  REN_inflatable_roads(int network, int col, int row) : REN_inflatable(col, row), network(network) {}
  int network;
};
struct REN_inflatable_forests : REN_inflatable {
  REN_inflatable_forests(int col, int row, int band, int grid) : REN_inflatable(col, row), band(band), grid(grid) {}
  int band, grid;
};
struct REN_inflatable_ag : REN_inflatable {
  REN_inflatable_ag(int col, int row, int band, int grid) : REN_inflatable(col, row), band(band), grid(grid) {}
  int band, grid;
};
