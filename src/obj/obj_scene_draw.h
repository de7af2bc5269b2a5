#pragma once
// Drawing placed objects and instance clusters inside a scenery layer whose
// common state is set. Object geometry drawing is not built yet: these draw
// nothing.
#include <vector>

struct obj_mod_struct;
struct obj_lod_struct;
class xcam_class;

// Instances of one object drawn together.
struct obj_cluster {
  float lod_sqr = 0.0f;  // squared LOD distance
  int instances = 0;
};

// Draws the cluster and returns how many instances it holds.
int draw_obj_cluster(obj_cluster* cluster, float lod_bias_recip);
float get_cluster_lod_sqr(const obj_cluster* cluster);
// Frees the cluster and its instance data.
void destroy_obj_cluster(obj_cluster* cluster);
// Builds the vertex buffers of each object of the list (distinct objects).
void OBJ_build_vbos(const std::vector<obj_mod_struct*>& objects);

void plot_obj_inloop(obj_mod_struct* obj, obj_lod_struct* lod, float x, float y, float z, float heading,
                     float pitch, float roll, float lit, xcam_class* cam, float lod_bias_recip);
