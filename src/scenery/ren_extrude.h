#pragma once
// The normal extruder of a build job: what the builders of one layer write
// on a worker. Patches are gathered per grid cell and visibility range
// into display lists of one group; placed objects are either drawn singly
// or, where their levels allow, gathered per instance-grid cell into
// instance clusters, with their draped and small geometry merged into
// shared per-cell lists. ogl_extrusion finishes it all on the worker's
// shared GL context; sink_objects files the records into the tile's layer
// quadtrees on the main thread.
#include <map>
#include <memory>
#include <vector>

#include "ogl/ogl_xdl.h"
#include "scenery/ren_extrude_sinks.h"
#include "tiles/ren_quadtree_records.h"
#include "utl/lazy_mempool.h"
#include "utl/stats.h"

struct REN_degree;
using rendering_pass = int;
struct obj_lod_struct;

// Tunables of the extruders, all read at each use.
extern UTL_stat terrain_patch_grid;     // "terrain/patch_grid"
extern UTL_stat instance_instance_grid; // "instance/instance_grid"
extern UTL_stat instance_kill_instance; // "instance/kill_instance"
extern UTL_stat instance_merge_vbos;    // "instance/merge_vbos"
extern UTL_stat instance_max_radius_ratio;  // "instance/max_radius_ratio"
extern UTL_stat instance_max_lod_ratio;     // "instance/max_lod_ratio"

// Cells a tile side of the patch and instance grids, from their tunables
// held to a sane range (a zero or negative grid would divide by nothing).
int patch_grid_cells();
int instance_grid_cells();

// Layer numbers objects are filed under.
inline constexpr int layer_objects = 1960;
inline constexpr int layer_draped_objects = 1955;
inline constexpr int layer_light_objects = 1965;
int obj_layer_number(const obj_mod_struct* obj);
int obj_draped_layer_number(const obj_mod_struct* obj);

// The draw predicate of airport light structures: the sky's airport
// lights are on.
int light_airport_light_structures(rendering_pass pass);

class REN_extrude : public REN_extruder {
 public:
  REN_extrude(int cols, int rows, float xmin, float zmin, float xmax, float zmax, REN_layer* layer,
              int collect_surfaces, xdl_storage_option storage, int non_indexed, REN_degree* tile);
  ~REN_extrude() override;
  REN_extrude(const REN_extrude&) = delete;
  REN_extrude& operator=(const REN_extrude&) = delete;

  void extrude_patch(int type, int count, float* xyz, float* normals, float* colours, float* st1, float* st2,
                     int surface, float near_dist, float far_dist) override;
  void extrude_patch_indexed(int vertex_count, int index_count, const float* where, float** xyz, float** normals,
                             float** colours, float** st1, float** st2, int** indices, int* base, int* stride,
                             float near_dist, float far_dist) override;
  void extrude_patch_surface(int vertex_count, int index_count, const float* xyz, const int* indices, int first,
                             int stride, int code) override;
  void ogl_extrusion(int probe_slot) override;
  void sink_objects(std::vector<extrude_result_t>* objects, std::vector<extrude_result_t>* patches,
                    std::vector<extrude_result_t>* clusters) override;
  obj_mod_struct* extrude_obj(float x, float y, float z, float heading, bool on_ground, float param,
                              obj_mod_struct* const* models, int count, float* out_y, float* out_angles,
                              int probe_slot, int seed) override;
  obj_mod_struct* extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                     obj_mod_struct* const* models, int count, float* out_xyz, float* out_angles,
                                     int probe_slot, int seed) override;

  // Non-zero while sink_objects has placements left to file: the main
  // thread files them over several frames, a few milliseconds a frame.
  int sink_pending() const override { return sink_stage == sink_started; }

  // The cell of a position in a grid of n x m cells over the tile.
  int cell_of(float x, float z, int n, int m) const;

  struct cell_entry {
    cell_entry* next;
    scene_patch_struct* patch;
  };

  // What ogl_extrusion leaves for sink_objects, open to tests.
  REN_layer* layer;
  int cols, rows;
  int collect_surfaces;
  int non_indexed;
  int finished = 0;
  std::vector<scene_objct_struct*> objects;    // drawn singly, owned until sunk
  std::vector<scene_objct_struct*> instanced;  // candidates, in the pool
  std::vector<scene_cluster_struct*> cluster_records;
  std::map<obj_mod_struct*, std::vector<scene_patch_struct*>> draped_patches;
  std::map<obj_mod_struct*, std::vector<scene_patch_struct*>> merged_patches;
  std::vector<float> surf_xyz[2];
  std::vector<int> surf_indices[2];
  std::vector<int> surf_codes[2];
  cell_entry** patch_cells;

 private:
  scene_patch_struct* find_list(const float* where, float near_dist, float far_dist, int normals, int colours,
                                int st1, int st2);
  obj_mod_struct* place(float x, float y, float z, float heading, float param, obj_mod_struct* chosen,
                        const float* normal, float* out_angles);
  void add_surface_tris(int set, int prim, int base, int count, int code);
  template <class LayerOf>
  void sink_placements(std::vector<extrude_result_t>* objects_out, LayerOf&& object_layer);
  template <class LayerOf>
  void sink_rest(std::vector<extrude_result_t>* patches_out, std::vector<extrude_result_t>* clusters_out,
                 LayerOf&& object_layer);
  void make_clusters(obj_mod_struct* obj, obj_lod_struct* lod, float radius, float far_dist,
                     std::vector<scene_objct_struct*>& chain, obj_cluster*& running);

  std::unique_ptr<UTL_lazy_mempool> pool;
  REN_degree* tile;
  float xmin, xmax, zmin, zmax;
  xdl_group* group;
  cell_entry* cur_entry = nullptr;
  cell_entry** cur_cell = nullptr;
  int cur_mode = -1;
  enum { sink_not_started, sink_started, sink_objects_filed, sink_done };
  int sink_stage = sink_not_started;
  std::size_t sink_cursor = 0;  // objects before it are filed
  std::map<obj_mod_struct*, REN_layer*> obj_layers;
  std::map<obj_mod_struct*, REN_layer*> draped_layers;
};
