#pragma once
// Draped polygons: a placement's windings (plain rings or rings of Bezier
// nodes) textured on a grid turned to the placement's heading, or by
// their own coordinates, tessellated with holes and laid on the terrain.
#include "scenery/draped_defs.h"

#include <string>

class REN_extrude_patch;
class REN_resource_mgr;
class xmap_class;
struct REN_degree;
struct REN_ytest_buckets;
struct UTL_geoid;

// The points' own texture coordinates instead of a heading.
inline constexpr float draped_param_own_st = 65535.0f;

void REN_build_draped_poly(const REN_draped_poly_def& def, const REN_bezier_placement& placement,
                           REN_extrude_patch* sink, const REN_ytest_buckets* buckets, const float* flatten,
                           int untextured, const REN_degree* tile, const UTL_geoid* frame, int probe_tag);

// Reads a draped polygon definition file ("DRAPED_POLYGON", version 850);
// false without a base texture or a positive scale.
bool REN_read_draped_poly(int tile_lon, int tile_lat, const std::string& path, REN_draped_poly_def& def,
                          REN_resource_mgr* mgr);

// The layer of a "LAYER_GROUP" line, or fallback for an unknown group.
int REN_layer_group(const std::string& group, int offset, int fallback);

// The keyword at the read position as a whole word followed by a blank or
// tab (alone: also by the line's or the file's end); the position moves
// past it when it matches.
bool REN_def_keyword(xmap_class& in, const char* word, bool alone = false);
