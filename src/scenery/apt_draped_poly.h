#pragma once
// Draped polygons: a placement's windings (plain rings or rings of Bezier
// nodes) textured on a grid turned to the placement's heading, or by
// their own coordinates, tessellated with holes and laid on the terrain.
#include "scenery/draped_defs.h"

class REN_extrude_patch;
struct REN_degree;
struct REN_ytest_buckets;
struct UTL_geoid;

// The points' own texture coordinates instead of a heading.
inline constexpr float draped_param_own_st = 65535.0f;

void REN_build_draped_poly(const REN_draped_poly_def& def, const REN_bezier_placement& placement,
                           REN_extrude_patch* sink, const REN_ytest_buckets* buckets, const float* flatten,
                           int untextured, const REN_degree* tile, const UTL_geoid* frame, int probe_tag);
