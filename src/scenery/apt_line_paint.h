#pragma once
// Painted lines: a definition cuts line variants out of one texture by s
// ranges; a placed chain becomes one mitred strip per variant, its texture
// running along the line, draped on the terrain.
#include <string>

#include "scenery/draped_defs.h"

class REN_extrude_patch;
class REN_resource_mgr;
struct REN_degree;
struct REN_ytest_buckets;
struct UTL_geoid;

inline constexpr int line_paint_default_layer = 1920;

// Reads a "LINE_PAINT" definition (version 850); false without a texture,
// a line index, positive scales, or with an index whose left s is not
// below its right s.
bool REN_read_line_paint(int tile_lon, int tile_lat, const std::string& path, REN_line_paint_def& def,
                         REN_resource_mgr* mgr);

void REN_build_line_paint(const REN_line_paint_def& def, const REN_bezier_placement& placement,
                          REN_extrude_patch* sink, const REN_ytest_buckets* buckets, int line_index,
                          const float* flatten, const REN_degree* tile, const UTL_geoid* frame, int probe_tag);
