#pragma once
// The build jobs of each scenery kind, one per cell of their group. Column
// counts from the tile's west edge and row from its north edge.
#include <memory>
#include <vector>

#include "scenery/ren_inflatable.h"

struct REN_airport_t;
struct vec_apt_more;

// Tile-frame position of a latitude and longitude given as fractions of
// the tile (0 south or west edge, 4294967295 north or east edge).
double tile_fraction_deg(std::uint32_t fraction, int lo);

struct REN_inflatable_cell : REN_inflatable {
  using REN_inflatable::REN_inflatable;
  int count_inflate_steps(REN_layer*, int) override { return 1; }
  void do_inflate_step(REN_degree*, int, int, REN_layer*, int, int, REN_extrude_patch*, REN_extrude_object*,
                       UTL_geoid*, int) override
  {
  }
};

struct REN_inflatable_objects : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Objects"; }
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_string : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Lights"; }
  // The objects of every object string of the cell.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_draped : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Lights"; }
  // The cell's draped polygons whose definition draws into layer.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_paint : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Lights"; }
  // Every line index of the cell's painted chains whose layer is layer.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_beaches : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Beaches"; }
  // Every coastline polygon of this cell whose definition draws in layer.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_facades : REN_inflatable_cell {
  using REN_inflatable_cell::REN_inflatable_cell;
  const char* get_name() const override { return "Building 3-d Facades"; }
  // Every facade polygon of this cell whose wall or roof layer is layer.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};
struct REN_inflatable_roads : REN_inflatable_cell {
  REN_inflatable_roads(int network, int col, int row) : REN_inflatable_cell(col, row), network(network) {}
  const char* get_name() const override { return "Building 3-d Roads"; }
  // The network's cell in the layer's shader (road_build_job.cpp).
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
  int network;
};
struct REN_inflatable_forests : REN_inflatable_cell {
  REN_inflatable_forests(int col, int row, int tree_kind, int size)
      : REN_inflatable_cell(col, row), size(size), tree_kind(tree_kind)
  {
  }
  const char* get_name() const override { return "Building 3-d Forests"; }
  // Every forest polygon whose definition draws into layer, grown in this
  // job's cell with the job's tree kind.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
  int size, tree_kind;
};
struct REN_inflatable_ag : REN_inflatable_forests {
  using REN_inflatable_forests::REN_inflatable_forests;
  const char* get_name() const override { return "Building 3-d Forests + Auto-Gen"; }
  // The forests, then every autogen point of the cell whose definition
  // draws a part (ground and objects, trees, facades) into layer.
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
};

// The airports of one cell of the 4 x 4 group, chosen from the airport
// table when the job is made: those whose first runway's first end lies in
// the cell (outer cells reach 0.2 degrees beyond the tile). Airports
// without a runway have no such end and are left out. The first step
// builds each airport's record from its layout; the layers it asks for
// then get each airport's ground geometry.
struct REN_inflatable_airports : REN_inflatable {
  REN_inflatable_airports(REN_degree* tile, int col, int row);
  ~REN_inflatable_airports() override;
  const char* get_name() const override { return "Building Airports"; }
  int count_inflate_steps(REN_layer* layer, int layer_index) override;
  void do_inflate_step(REN_degree* tile, int step, int constant, REN_layer* layer, int layer_index, int layer_count,
                       REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid* frame,
                       int probe_slot) override;
  void generate_layers(std::vector<REN_layer*>& layers, std::vector<int>& flags) override;

  std::vector<int> airport_indices;
  std::vector<std::unique_ptr<vec_apt_more>> layouts;
  std::vector<std::unique_ptr<REN_airport_t>> records;
  int flatten_mode = 0;  // 0 runways follow the slope, 1 they do not, 2 a tile without a scenery file
  REN_degree* tile;
};
