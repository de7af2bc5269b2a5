#pragma once
// The state of one binary tile read: one per call of read_DSF_file, on that
// call's stack, handed to every reader callback as its last argument. Never
// shared between threads.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class UTL_stat;
struct REN_degree;
struct REN_layer;
struct scene_patch_struct;
struct facade_placement;
struct beach_placement;
struct forest_placement;
struct REN_bezier_placement;
struct REN_ag_poly;

// A built terrain patch and the draw layer whose patch tree receives it.
struct scene_DSF_PatchInfo {
  scene_patch_struct* patch = nullptr;
  REN_layer* layer = nullptr;
};

// The triangles of one physical patch, for the terrain's ground buckets.
struct ytest_DSF_PatchInfo {
  int surface_kind = 0;
  std::vector<float> points;  // x, y, z per vertex, tile frame
  std::vector<int> indices;   // three per triangle
};

// Object-density levels 0 to 6 each carry their own requirement.
inline constexpr int dsf_density_levels = 7;
inline constexpr int dsf_road_grid_side = 16;

struct DSF_LoadState {
  DSF_LoadState();
  ~DSF_LoadState();
  DSF_LoadState(const DSF_LoadState&) = delete;
  DSF_LoadState& operator=(const DSF_LoadState&) = delete;

  int pass;
  // The tile's bounds as the file states them, degrees.
  double west, south, east, north;
  // x_min, y_min, z_min, x_max, y_max, z_max, metres in the tile's frame.
  double bounds[6];
  bool airport_adjust;
  bool internal_revision;
  int overlay;
  // Per density level; -1: no requirement.
  int require_object[dsf_density_levels];
  int require_agpoint[dsf_density_levels];
  int require_facade[dsf_density_levels];
  REN_degree* tile = nullptr;
  std::string package_path;
  std::string file_path;
  // Four floats per zone: west, south, east, north (degrees).
  std::vector<float> exclude_obj, exclude_fac, exclude_for, exclude_bch, exclude_net, exclude_lin, exclude_pol,
      exclude_str;
  // One per terrain definition; null: that definition feeds no such layer.
  std::vector<REN_layer*> base_layers;
  std::vector<REN_layer*> overlay_layers;
  // Two per terrain definition: 2i base, 2i + 1 overlay.
  std::vector<REN_layer*> terrain_layers;
  std::vector<int> slot_tris;
  std::vector<int> slot_verts;
  std::vector<int> patch_tris;
  std::vector<int> patch_verts;
  std::vector<scene_DSF_PatchInfo> scene_patches;
  std::vector<std::unique_ptr<ytest_DSF_PatchInfo>> ytest_patches;
  std::vector<float> water_planes;  // nine per water triangle

  // Terrain patch callbacks.
  std::vector<float> prim_points;
  std::vector<int> prim_starts;
  std::vector<int> prim_ends;
  std::vector<int> prim_types;
  int built_tris;
  int prim_vert_count;
  int patch_index;
  scene_DSF_PatchInfo* cur_scene_patch;
  bool cur_is_water;
  ytest_DSF_PatchInfo* cur_ytest;
  int cur_prim_type;  // 4 triangles, 5 strip, 6 fan
  int cur_terrain;
  REN_layer* cur_layer;
  int cur_slot;
  int cur_coord_depth;

  // Object callbacks.
  std::vector<int> object_kinds;  // 3 object, 11 autogen point
  std::vector<int> object_first;
  std::vector<int> object_end;
  int objects_seen;
  int objects_kept;
  int agpoints_seen;
  int agpoints_kept;

  // Polygon callbacks.
  std::vector<int> polygon_kinds;
  std::vector<int> polygon_first;
  std::vector<int> polygon_end;
  facade_placement* cur_facade;
  beach_placement* cur_beach;
  forest_placement* cur_forest;
  REN_bezier_placement* cur_bezier;
  REN_ag_poly* cur_ag_poly;
  int polygons_seen;
  int polygons_kept;
  int beach_cell[2];  // column, row
  int facade_cell[2];
  int poly_cell[2];
  int poly_active;
  int poly_depth;
  int poly_kind;
  int poly_asset;
  std::uint16_t poly_first16 = 0;
  std::uint16_t poly_end16 = 0;
  int poly_param;

  // Road callbacks.
  int road_max_node;
  int road_counts[dsf_road_grid_side][dsf_road_grid_side];  // [column][row]
  int seg_keep;
  int has_roads;
  int seg_start_node;
  float seg_start_point[3];
  int seg_cell[2];
  int seg_subtype;
  std::vector<float> seg_points;  // x, y, z per point
  bool seg_draped;

  float patch_sphere[4];  // centre x, y, z, radius
  int lod_mesh;
  // 64-bit tile position keys of vertices last seen in a water patch.
  std::unordered_set<std::uint64_t> water_only_points;
  std::set<int> water_terrains;

  // Raster samples (signed 16-bit, little-endian, row by row from the
  // south-west) inside the file image; bytes because they need not be
  // aligned.
  const unsigned char* bathymetry_data;
  const unsigned char* sea_level_data;
  const unsigned char* elevation_data;
  int bathymetry_w, sea_level_w, elevation_w;
  int bathymetry_h, sea_level_h, elevation_h;
  int bathymetry_index, sea_level_index, elevation_index;
  int raster_def_count, raster_data_count;

  // The tile's draw layers before this read began: a failed or empty read
  // leaves them alone, since another package's file made them.
  std::set<REN_layer*> layers_before;
  // A build-pass patch is begun and its display list not yet finished.
  bool cur_patch_open = false;
};

// Tunables of the reader: log every terrain definition loaded; scale of
// the vertical part of vertex normals; published only; keep shadow-casting
// terrain in video memory.
extern UTL_stat dsf_log_ter_load;
extern UTL_stat dsf_normal_rescale;
extern UTL_stat dsf_use_dem;
extern UTL_stat dsf_base_terrain_in_vram;

// The tile's box in its own frame (x_min, y_min, z_min, x_max, y_max,
// z_max): x and z span its corners and the middles of its south and north
// edges (a parallel bulges between the corners), 100 m wider each way; the
// y pair is the sphere's drop below the frame's plane at the (x_min, z_min)
// and (x_max, z_max) corners.
void DSF_tile_box(const REN_degree* tile, double box[6]);
// Height of the sphere's surface under (x, z) relative to the frame's plane.
float DSF_sphere_drop(double radius, double x, double z);

// Readies the state for a read of its tile (tile must be set).
void DSF_CleanLoadState(DSF_LoadState* state);
// Undoes a failed read: the layers this read made are destroyed, the
// tile's earlier layers stay.
void DSF_CleanLoadStateFromError(DSF_LoadState* state);
// End of a pass; always goes on.
bool DSF_NextPass(int pass, void* ref);
