#include "obj/obj_scene_draw.h"

int draw_obj_cluster(obj_cluster* cluster, float) { return cluster->instances; }

float get_cluster_lod_sqr(const obj_cluster* cluster) { return cluster->lod_sqr; }

void plot_obj_inloop(obj_mod_struct*, obj_lod_struct*, float, float, float, float, float, float, float,
                     xcam_class*, float)
{
}
