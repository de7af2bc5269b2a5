#pragma once
// Tree placement for one forest polygon in one build cell: candidates on a
// grid inside the outline (area fill), along its edges (line fill) or one
// per edge (point fill), thinned by the density noise, the slope and the
// treeless surfaces, then billboards or instance records into the patch
// sink. Every choice comes from randrat through the cell's bounds and the
// tree's position, so a rebuilt cell grows the same trees.
#include <cstdint>
#include <vector>

#include "scenery/forest_ag_defs.h"

class REN_extrude_patch;
class REN_extrude_object;
struct REN_degree;
struct UTL_geoid;

// Kinds 1 inner (crossing quads), 2 middle, 3 outer; fill 0 area, 1 line,
// 2 point. Returns the number of candidates kept.
int extrude_forest(const forest_info_struct& info, const std::vector<std::vector<std::uint32_t>>& rings,
                   const std::vector<std::uint32_t>& exclusions, int kind, float density, int fill_mode, float x_min,
                   float z_min, float x_max, float z_max, REN_extrude_patch* patch, REN_extrude_object* objects,
                   REN_degree* tile, UTL_geoid* geoid, int probe);

// Trees placed since start-up ("forests/total_trees_ever").
float forest_trees_ever();
