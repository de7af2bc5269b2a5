#pragma once
// Instance clusters: fixed groups of placements of one object level, built
// once when a scenery layer is extruded and drawn every frame with few
// state changes. With instanced arrays and GLSL, the transforms of a chain
// of clusters move into one GL buffer and each cluster draws all its
// instances with one call per triangle range.
//
// Order: create_obj_cluster, set_cluster_instance for every index,
// get_cluster_cull_sphere, then finalize_clusters on the cluster alone or
// on the head of a chain made with link_clusters; then any number of
// draws; finally destroy_obj_cluster for every cluster of the chain.
// Creation, filling, finalizing and destruction run on scenery worker
// threads too; drawing on the main thread only.
#include <cstdint>

#include "utl/stats.h"

struct obj_mod_struct;
struct obj_lod_struct;

// 12 floats: the upper three rows of the 4x4 model matrix, row by row.
inline constexpr int obj_instance_floats = 12;
inline constexpr int obj_instance_bytes = obj_instance_floats * 4;

// One group of instances of one object level. The object pointer carries
// the `buffered` flag in its lowest bit. An unbuffered cluster's
// transforms follow it inline in the same block.
struct obj_cluster {
  uintptr_t obj;
  obj_lod_struct* lod;
  int32_t count;
};

// The GL buffer of one finalized chain.
struct obj_cluster_vbo;

extern UTL_stat obj_num_obj_clusters;         // "object/num_obj_clusters"
extern UTL_stat obj_num_obj_cluster_objs;     // "object/num_obj_cluster_objs"
extern UTL_stat obj_num_cluster_batches;      // "object/num_cluster_batches"
extern UTL_stat obj_num_cluster_tris;         // "object/num_cluster_tris"
extern UTL_stat instance_min_count_for_vbo;   // "instance/min_count_for_vbo"
extern UTL_stat instance_use_client_arrays;   // "instance/use_instance_client_arrays"
extern UTL_stat instance_num_clusters;        // "instance/num_clusters"
extern UTL_stat instance_num_cluster_objs;    // "instance/num_cluster_objs"

// Transforms are undefined until set.
obj_cluster* create_obj_cluster(obj_mod_struct* obj, obj_lod_struct* lod, int32_t n);
// Transform i: translate, then heading about -y, pitch about x, roll
// about -z (degrees). Before finalize_clusters only.
void set_cluster_instance(obj_cluster* c, int32_t i, float x, float y, float z, float heading, float pitch,
                          float roll);
// A sphere around every instance of this cluster (radius -1 when the
// object's own sphere is empty). Before finalize_clusters only.
void get_cluster_cull_sphere(const obj_cluster* c, float out[4]);
// Puts a buffered c in front of the chain and returns it; an unbuffered c
// is not chained and the old head comes back.
obj_cluster* link_clusters(obj_cluster* head, obj_cluster* c);
// Moves the transforms of a buffered chain into one GL buffer.
void finalize_clusters(obj_cluster* head);
// Lets the caller rewrite the transforms in place (a shift of the local
// frame).
void cluster_process(obj_cluster* c, void (*callback)(float* xforms, int32_t count, void* ref), void* ref);
float get_cluster_lod_sqr(const obj_cluster* c);
obj_mod_struct* cluster_get_obj(const obj_cluster* c);
bool cluster_is_buffered(const obj_cluster* c);
// Frees this cluster (not its chain); the last of a chain deletes the
// shared buffer.
void destroy_obj_cluster(obj_cluster* c);
// Draws every instance with the object's common state already set by the
// caller; returns count, culled instances included.
int draw_obj_cluster(obj_cluster* c, float bias);

// The instance transform of a placement (shared by clusters and the
// instance stream).
void obj_instance_xform(float x, float y, float z, float heading, float pitch, float roll,
                        float out[obj_instance_floats]);
// The instance transform of a column-major 4x4 matrix.
void obj_instance_from_matrix(const float m[16], float out[obj_instance_floats]);
