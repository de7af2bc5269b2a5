#pragma once
// One loaded scenery tile: the square degree whose south-west corner is at
// (lat, lon). It keeps everything in a local frame of its own, centred on
// the tile, and owns all it holds: its draw layers, culling trees, build-job
// groups, height buckets, debug marks and one reference to every texture
// and object its contents use.
//
// Life: constructed empty and placed by the region, filled by a tile reader
// through the layer lookup, finished on the same thread, then published;
// each frame processed and drawn; shifted when the local frame re-centres
// (only the two frame matrices change); marked for death, its queued jobs
// withdrawn and destroyed on the main thread with the pool halted.
//
// No lock of its own: one thread at a time changes a tile (its loading task
// before publication, then its per-frame task or the main thread).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "scenery/ag_defs.h"
#include "scenery/draped_defs.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/forest_ag_defs.h"
#include "scenery/road_network.h"
#include "tiles/ren_car_stuff.h"
#include "tiles/ren_debug.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_quadtree.h"
#include "tiles/ren_ytest.h"
#include "tiles/resource_mgr.h"
#include "utl/geoid.h"
#include "utl/lazy_mempool.h"

class REN_inflatablegroup;
class TEX_obj;
struct obj_mod_struct;

// Tile directions: 0 west, 1 north-west, 2 north, 3 north-east, 4 east,
// 5 south-east, 6 south, 7 south-west; (k + 4) mod 8 is the opposite.
enum REN_tile_dir {
  tile_dir_w = 0,
  tile_dir_nw = 1,
  tile_dir_n = 2,
  tile_dir_ne = 3,
  tile_dir_e = 4,
  tile_dir_se = 5,
  tile_dir_s = 6,
  tile_dir_sw = 7,
};
inline constexpr int tile_dir_count = 8;
inline constexpr int tile_opposite(int dir) { return (dir + 4) % 8; }

// One object placement, filed by cell of a 4 x 4 division of the tile.
struct object_placement {
  std::uint16_t def_first;  // first definition in object_defs
  std::uint16_t def_end;    // one past the last
  float heading;            // degrees
  float fixed_y;            // object_on_ground: stands on the ground
  // Fractions of the tile's span from its south and west edges, times
  // 4294967295.
  std::uint32_t lat_frac;
  std::uint32_t lon_frac;
};
static_assert(sizeof(object_placement) == 20);
inline constexpr float object_on_ground = -999999.0f;

// The kinds of exclusion rectangle, in the order the tile keeps them.
enum REN_exclusion_kind {
  exclude_objects = 0,
  exclude_facades,
  exclude_forests,
  exclude_beaches,
  exclude_roads,
  exclude_strings,
  exclude_lines,
  exclude_polygons,
  exclusion_kind_count,
};

// Airport flattening grid: 240 x 240 cells of 500 m around the tile centre.
inline constexpr int flatten_grid_side = 240;
inline constexpr int flatten_grid_cells = flatten_grid_side * flatten_grid_side;
inline constexpr int object_cell_count = 16;  // 4 x 4
inline constexpr int facade_cell_count = 64;  // 8 x 8
inline constexpr int ag_cell_count = 1024;    // 32 x 32

struct REN_degree final : public REN_resource_mgr {
  // A stored vertex of an edge or corner: tile-frame position, unit normal.
  struct edge_pt {
    float pos[3];
    float nrm[3];
  };

  REN_degree();
  ~REN_degree();
  REN_degree(const REN_degree&) = delete;
  REN_degree& operator=(const REN_degree&) = delete;

  // What an art-asset reader loaded for the tile; each entry hands over one
  // reference. Null textures and objects are ignored.
  void accum_cus_tex(TEX_obj* tex) override;
  void accum_cus_obj(obj_mod_struct* obj) override;
  void accum_cus_objs(const std::vector<obj_mod_struct*>& objs) override;

  // Places the tile: its corner, its grid cell, and its own frame, a one
  // degree copy of the region's frame centred on the tile, with the two
  // frame matrices.
  void place(const UTL_geoid& region_frame, int tile_lon, int tile_lat, int col, int row);

  // The layer for (number, key, state): an existing layer with the same
  // number and key whose state matches (the given state is then
  // destroyed), else a new layer adopting the state, linked after the last
  // layer numbered at most n. force always makes a new layer. Without a
  // state any layer of that number and key matches; a layer is only made
  // with a state (null is returned otherwise).
  REN_layer* UTIL_find_build_layer(int n, unsigned key, std::unique_ptr<REN_graphstate> state, int* created,
                                   bool force);
  void kill_layers();
  // Unlinks and destroys the layer; one not in the list is left alone.
  void kill_layer(REN_layer* layer);

  // Seals the loaded tile: queues its build jobs, finalises the layers'
  // vertex groups, warns of empty edges, drops the exclusion lists and
  // builds the vertex buffers of its objects.
  void finish();

  void set_for_death(int mark) { marked_for_death = mark; }
  int is_marked_for_death() const { return marked_for_death; }
  // Withdraws every group's queued build jobs from the pool.
  void yank_inflatables();
  // Re-centring: recomputes the two frame matrices against the new region
  // frame and moves the tile in the region's grid by the shift; nothing
  // the tile holds moves.
  void rotate_whole_degree(const UTL_geoid& new_region_frame, const double* unused, float shift_x, float shift_z);

  // Edge matching: snaps or interpolates a boundary vertex onto what the
  // loaded neighbours stored, stores it for tiles read later, and returns
  // whether a tile sharing it is loaded. dir as REN_tile_dir.
  bool handle_edge(int dir, double lon, double lat, float pos[3], float nrm[3]);
  void match_edge_pt(const REN_degree* n, const std::map<float, edge_pt>& map, float key, float pos[3],
                     float nrm[3]) const;
  // Builds the airport flattening grid from the region's airport list.
  void init_flatten();
  // 1 when the point (tile frame) lies in an airport's flattening box,
  // with the airport's elevation written to elev when given.
  int handle_airport(const float pos[3], float* elev) const;

  // The build-job groups, queued by finish in this order; each appends its
  // group (or groups) to groups (ren_degree_queues.cpp, ren_forest_queue.cpp).
  void queue_roads();
  void queue_objects();
  void queue_facades();
  // Chooses autogen definitions by the terrain's slope, prunes excluded
  // forests, and makes the forest and autogen layers and groups.
  void queue_forests_ag();
  void queue_beaches();
  void queue_strings();
  void queue_paint();
  void queue_draped();
  void queue_airports();
  // Places a library object at every navaid of the navigation data that
  // lies inside the tile, as ordinary object placements
  // (ren_navaids.cpp).
  void add_navaid_objects();
  // Each frame: the groups build the cells near the viewer at region-frame
  // (x, z) and remove the far ones (flag goes to the groups), then the
  // cars are driven and spawned (ren_degree_per_frame.cpp, ren_cars.cpp).
  void do_processing_per_frame(float x, float z, int flag);
  // The car setting changed: capacities again, and with 0 every car goes.
  void reset_cars(int setting);
  // Spawns the cars of one chain of network i; viewer (xt, zt) in the tile
  // frame. Returns the number of cars made.
  int car_spawn(float xt, float zt, const road_chain* chain, int i);

  REN_debug debug;
  UTL_lazy_mempool pool{32768};
  REN_degree* neighbors[tile_dir_count] = {};
  REN_quadtree<water_plane_traits> water_planes;
  REN_ytest_buckets ytest_objects;
  REN_ytest_buckets ytest_hard;
  REN_ytest_buckets ytest_terrain;
  REN_quadtree<scene_objct_traits> height_objects;
  std::vector<TEX_obj*> cus_textures;
  std::vector<obj_mod_struct*> cus_objects;
  std::vector<obj_mod_struct*> object_defs;
  // Column c (from the west edge), row r (from the north edge): 4c + r.
  std::vector<object_placement> object_cells[object_cell_count];
  std::vector<std::unique_ptr<REN_inflatablegroup>> groups;
  // Four floats per rectangle, by REN_exclusion_kind; emptied at finish.
  std::vector<float> exclusion_zones[exclusion_kind_count];
  UTL_geoid frame;
  // Column-major, M * (x, y, z, 1): tile frame to region frame and back,
  // with float copies.
  double tile_to_region[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float tile_to_region_f[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double region_to_tile[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float region_to_tile_f[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::int32_t lat = 0, lon = 0;
  std::int32_t grid_row = 0, grid_col = 0;
  std::int32_t files_wanted = 0;
  std::int32_t has_scenery_file = 0;
  // xmin, xmax, sea_y_nw, sea_y_se, zmin, zmax (tile frame; north is zmin).
  float extent[6] = {};
  float lowest_water = 0.0f;
  // Edge vertices by direction (0, 2, 4, 6), keyed by latitude along the
  // west and east edges and by longitude along the north and south ones.
  std::map<float, edge_pt> edges[tile_dir_count];
  edge_pt corners[tile_dir_count];  // 1, 3, 5, 7 used
  std::uint8_t corner_set[tile_dir_count] = {};
  std::vector<float> apt_xmin, apt_xmax, apt_zmin, apt_zmax, apt_elev;
  std::vector<int> apt_grid;
  // Road networks and their traffic, same index.
  std::vector<RoadDef_t> road_defs;
  std::vector<std::unique_ptr<road_grid>> road_grids;
  using REN_car_stuff = ::REN_car_stuff;
  std::vector<REN_car_stuff> car_networks;
  // Autogen: definitions, one layer triple per definition, placements by
  // cell of a 32 x 32 division (32 column + row, rows from the north).
  std::vector<AG_point*> ag_point_defs;
  // The references the tile holds on the point definitions its reader
  // loaded through the asset cache; given back after the build jobs are gone.
  std::vector<safe_handle<AG_point>> ag_point_refs;
  std::vector<ag_layer_t> ag_point_layers;
  std::vector<ag_point_placement> ag_point_cells[ag_cell_count];
  std::vector<AG_string*> ag_string_defs;
  std::vector<safe_handle<AG_string>> ag_string_refs;  // as ag_point_refs
  std::vector<ag_layer_t> ag_string_layers;
  std::vector<REN_ag_poly> ag_string_cells[ag_cell_count];
  std::vector<AG_block*> ag_block_defs;
  std::vector<safe_handle<AG_block>> ag_block_refs;  // as ag_point_refs
  std::vector<ag_layer_t> ag_block_layers;
  std::vector<REN_ag_poly> ag_block_cells[ag_cell_count];
  std::vector<REN_facade*> facade_defs;
  // The references this tile holds on shared facades, given back with it.
  std::vector<REN_facade*> facade_refs;
  std::vector<REN_layer*> facade_wall_layers, facade_roof_layers;
  std::vector<facade_placement> facade_cells[facade_cell_count];
  std::vector<BeachDef_t> beach_defs;
  std::vector<REN_layer*> beach_layers;
  std::vector<beach_placement> beach_cells[object_cell_count];
  std::vector<forest_info_struct> forest_defs;
  std::vector<REN_layer*> forest_layers;
  std::vector<forest_placement> forest_placements;
  std::vector<REN_obj_string_def> string_defs;
  std::vector<REN_bezier_placement> string_cells[object_cell_count];
  std::vector<REN_line_paint_def> paint_defs;
  std::vector<std::vector<REN_layer*>> paint_layers;
  std::vector<REN_bezier_placement> paint_cells[object_cell_count];
  std::vector<REN_draped_poly_def> draped_defs;
  std::vector<REN_layer*> draped_layers;
  std::vector<REN_bezier_placement> draped_cells[object_cell_count];
  REN_layer* layers = nullptr;  // owned, ascending by layer number
  std::int32_t marked_for_death = 0;
};
