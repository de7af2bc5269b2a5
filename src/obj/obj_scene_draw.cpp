#include "obj/obj_scene_draw.h"

int draw_obj_cluster(obj_cluster* cluster, float) { return cluster->instances; }

float get_cluster_lod_sqr(const obj_cluster* cluster) { return cluster->lod_sqr; }

void destroy_obj_cluster(obj_cluster* cluster) { delete cluster; }

// Object geometry is not drawn yet, so there are no buffers to build.
void OBJ_build_vbos(const std::vector<obj_mod_struct*>&) {}

void plot_obj_inloop(obj_mod_struct*, obj_lod_struct*, float, float, float, float, float, float, float,
                     xcam_class*, float)
{
}
