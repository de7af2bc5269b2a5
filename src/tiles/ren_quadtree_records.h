#pragma once
// The records a tile's culling quadtrees hold. The list link is the first
// word of each; the rest of a record's layout belongs to its builder.
struct obj_mod_struct;
struct obj_cluster;
struct xdl;
struct REN_ytest_tri;

// One built triangle patch of a layer.
struct scene_patch_struct {
  scene_patch_struct* next;
  float centre[3];
  float radius;
  // Squared near and far distances; a negative near marks a faded level of
  // detail, a negative far means no far limit.
  float lod_near_sqr;
  float lod_far_sqr;
  xdl* list;
};

// A cluster of object instances drawn together.
struct scene_cluster_struct {
  scene_cluster_struct* next;
  float centre[3];
  float radius;
  obj_cluster* cluster;
};

// One car travelling over one road piece during a time window.
struct scene_drive_struct {
  scene_drive_struct* next;
  // The car object; its lowest address bit is the drape flag.
  obj_mod_struct* obj;
  // Start, first control, second control and end point (tile frame); the
  // two control points may be null.
  const float* pts[4];
  float lateral;  // metres, positive to the right of travel
  float t_start, t_end;  // seconds of total running time
  float centre[3];  // cull sphere enclosing the car's whole path
  float radius;
  const REN_ytest_tri* cached_tri;  // written by the drawing
};

// One placed object, in the tile frame.
struct scene_objct_struct {
  scene_objct_struct* next;
  obj_mod_struct* obj;
  float x, y, z;
  float heading, pitch, roll;  // degrees
  float anim_phase;
};

struct UTL_geoid;

// One water triangle of a tile: its bounding sphere (tile frame) and the
// height of its lowest corner above the planet sphere.
struct water_plane_struct {
  // Corners x, y, z (tile frame) and the tile's frame.
  water_plane_struct(const float tri[9], const UTL_geoid& frame);
  water_plane_struct(float x, float y, float z, float r, float h) : cx(x), cy(y), cz(z), radius(r), height(h) {}

  water_plane_struct* next = nullptr;
  float cx, cy, cz;
  float radius;
  float height;
};
