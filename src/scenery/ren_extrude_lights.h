#pragma once
// The extruder of a group's flagged and last layers: everything goes to a
// normal extruder of the job's layer, and the lights that placed objects
// carry outside their animations are baked, once, into light geometry of
// the tile's light layers (billboards and ground squares, for ordinary and
// for airport light objects). Made on the main thread, which owns the
// tile's layer list.
#include <memory>
#include <vector>

#include "obj/obj_lightinfo.h"
#include "scenery/ren_extrude.h"

extern UTL_stat light_random_percent;  // "light/random_percent"

// Layer numbers of baked lights.
inline constexpr int layer_baked_lights = 1980;
inline constexpr int layer_airport_lights = 1990;
inline constexpr int layer_airport_ground_lights = 1929;

// Appends the object's detached lights placed at (x, y, z) turned by
// heading, pitch and roll; keep_all 0 leaves out spill lights.
void obj_get_detached_lights(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch,
                             float roll, std::vector<OBJ_lightinfo>& out, bool keep_all);

// Show predicates of the airport light layers.
int show_for_airports(rendering_pass pass);
int show_if_tex_lights_and_airport(rendering_pass pass);

class REN_extrude_lights : public REN_extruder {
 public:
  REN_extrude_lights(int cols, int rows, float xmin, float zmin, float xmax, float zmax, REN_layer* layer,
                     int collect_surfaces, int non_indexed, REN_degree* tile);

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
  int sink_pending() const override;
  obj_mod_struct* extrude_obj(float x, float y, float z, float heading, bool on_ground, float param,
                              obj_mod_struct* const* models, int count, float* out_y, float* out_angles,
                              int probe_slot, int seed) override;
  obj_mod_struct* extrude_obj_lonlat(double lon, double lat, float heading, float param,
                                     obj_mod_struct* const* models, int count, float* out_xyz, float* out_angles,
                                     int probe_slot, int seed) override;

  // Set 0 ordinary, 1 airport; within a set, billboards then ground lights.
  enum { billboards = 0, ground = 1, kinds_per_set = 2 };
  std::unique_ptr<REN_extrude> own;
  std::unique_ptr<REN_extrude> lights[2][kinds_per_set];

 private:
  void bake(const obj_mod_struct* obj, float x, float y, float z, const float* angles);
};
