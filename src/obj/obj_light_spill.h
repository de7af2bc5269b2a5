#pragma once
// Spill lights (kind 3) as closed volumes for the spill shader: a cube of
// twelve triangles around an omnidirectional light (slot 5 exactly 1.0), a
// square pyramid of six with its apex at a directional one. Every vertex
// carries the light's centre, colour, size, cone and direction. Same vertex
// size, sinks and matrix convention as the billboards.
#include "obj/obj_light_geometry.h"

inline constexpr int omni_spill_vertices = 36;
inline constexpr int dir_spill_vertices = 18;

// 36 vertices for each omnidirectional light, 18 for each other.
int OBJ_calc_spill_lights_storage(const OBJ_lightinfo* first, const OBJ_lightinfo* last);

// Writes the volumes into out, 14 floats a vertex; room is not tested: the
// caller reserves 14 floats times the storage calculator's count.
void OBJ_transform_spill_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, float* out, int room,
                                float* matrix, float phase);

// The spill transform; phase moves only omnidirectional lights' slot 7.
template <class S>
void transform_spill_lights(const OBJ_lightinfo* first, const OBJ_lightinfo* last, S& sink,
                            const light_matrix* matrix, float phase);

extern template void transform_spill_lights<OGL_vertex_stream>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                               OGL_vertex_stream&, const light_matrix*, float);
extern template void transform_spill_lights<block_light_inserter>(const OBJ_lightinfo*, const OBJ_lightinfo*,
                                                                  block_light_inserter&, const light_matrix*, float);
