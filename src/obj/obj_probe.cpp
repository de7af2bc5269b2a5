#include "obj/obj_probe.h"

void obj_bounding_sphere(const obj_mod_struct*, float sphere[4]) { sphere[0] = sphere[1] = sphere[2] = sphere[3] = 0.0f; }

bool obj_has_animated_hard(const obj_mod_struct*) { return false; }

bool obj_has_static_hard(const obj_mod_struct*) { return false; }

int obj_probe_vector(const obj_mod_struct*, float, float, float, float, float, float, int, int, const float*,
                     const float*, int, float*, float*, float*, std::int32_t* word, float*)
{
  *word = -1;
  return 0;
}
