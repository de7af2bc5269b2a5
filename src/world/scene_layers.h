#pragma once
// Drawing the scenery layers of the loaded tiles for one rendering pass:
// every layer in a band of layer numbers that wants the pass has its
// patches, clusters, placed objects and cars culled through their
// quadtrees (one failed node test skips a whole subtree) and drawn.
#include "render/ren_graphstate.h"
#include "tiles/ren_degree.h"
#include "utl/stats.h"

class REN_graphstate;
struct obj_lod_struct;
class REN_region;
class xcam_class;


// The LOD bias: distances are multiplied by it before they are compared
// with level-of-detail distances. Its reciprocal sits beside it.
extern UTL_stat g_lod_bias_final;  // "terrain/LOD_bias_final"
// Where the distance fade starts, as a fraction of its end.
extern UTL_stat fade_start_rat;  // "terrain/fade_start_rat"
extern float g_lod_bias_recip;
void set_lod_bias(float bias);

// Per-frame counters of the walk; tests and the benchmark read them.
extern UTL_stat g_num_patch_test, g_num_patch_draw, g_num_cluster_test, g_num_cluster_draw,
    g_num_object_test, g_num_object_draw, g_num_layers;
extern UTL_stat g_num_car_buckets, g_num_car_test, g_num_car_drape;

// The visitor of one layer of one tile: tests and draws buckets of records.
struct plot_bucket_layer {
  xcam_class* cam;
  float eye[3];  // tile frame
  REN_layer* layer;
  REN_graphstate* pending;  // the layer's state until it is set up
  REN_draw_func draw;
  int map_mode;  // 0 world, 1 altitude-tinted chart, 2 untextured chart
  int lit;
  rendering_pass pass;
  REN_degree* tile;
  int flat_only;
  int col, row;

  // Fails beyond the node's visible distance or outside the view volume.
  bool operator()(const cull_sphere& s) const
  {
    const float c[3] = {s.cx, s.cy, s.cz};
    return node_passes(c, s.radius, s.max_dist);
  }
  bool node_passes(const float* centre, float radius, float lod) const;

  void operator()(scene_patch_struct* first);
  void operator()(scene_cluster_struct* first);
  void operator()(scene_objct_struct* first);
  void operator()(scene_drive_struct* first);  // road_cars.cpp

  // Sets the layer's graphics state up once, before its first record draws.
  void set_up_pending();
  // Sets the camera and OpenGL modelview for a tile (saved times the
  // tile's frame matrix), the eye position and the local transform.
  void enter_tile(REN_degree* t, const float saved_modelview[16]);
};

// The first level of detail (nearest first) whose squared far distance is
// beyond q; null when none is.
obj_lod_struct* first_lod_beyond(obj_lod_struct* lod, float q);

// Reads OpenGL's modelview into a camera marked stale and clears the mark.
void reread_if_stale(xcam_class* cam);

// Eye distance from a point of the tile frame.
float eye_distance(const float eye[3], const float* p);

// The eye position in the frame a modelview maps from: -R^T * translation.
void eye_from_modelview(const float* mv, float eye[3]);

// The centre of an object's bounding sphere placed at (x, y, z) and turned
// by roll, then pitch, then heading (degrees): heading turns clockwise seen
// from above, pitch raises the nose (-z), roll lowers the right side.
void placed_sphere_centre(const float sphere[3], float x, float y, float z, float heading, float pitch,
                          float roll, float out[3]);

// Draws every tile's layers numbered first..last (both included) that want
// the pass. A nonzero map flag means a 2-D chart of display mode map_kind.
// The caller sets the LOD bias first; the camera's and OpenGL's modelview
// are as they were on return.
void plot_group_layers(rendering_pass pass, REN_region* region, int first_layer, int last_layer, int map_flag,
                       int map_kind, int flat_only, xcam_class* cam);

// Ends a layer walk: restores the camera's modelview into OpenGL and resets
// the local transform.
void restore_camera_after_tiles(xcam_class* cam, const float saved_modelview[16]);
