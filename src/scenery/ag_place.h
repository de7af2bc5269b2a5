#pragma once
// Placing autogen: one placed tile turned into its draped ground texture,
// objects, facades and trees (the primitives), the trees of a tile and the forest
// fill (AG_do_trees, AG_do_one_tree_line, AG_do_forest), and the placement
// of point definitions. Everything runs on build workers and writes only
// into the job's sinks and two atomic statistics.
#include <vector>

#include "scenery/ag_defs.h"
#include "scenery/poly_raster.h"
#include "utl/stats.h"

struct REN_degree;
struct REN_ytest_tri;
class REN_extrude_patch;
class REN_extrude_object;

extern UTL_stat g_ag_tiles;              // "ag/num_tiles"
extern UTL_stat g_ag_trees;              // "ag/num_trees"
extern UTL_stat g_shrub_height;          // "ag/shrub_height"
extern UTL_stat g_tree_rotation_jitter;  // "ag/tree_rotation_jitter"
extern UTL_stat g_tree_height_jitter;    // "ag/tree_height_jitter"

// The part of a definition a placement call builds.
enum AG_extrude_mode { ag_mode_objects = 0, ag_mode_trees = 1, ag_mode_facades = 2 };

// A placed tile's corner: local x, z and the texture point there. Corners
// run round the tile; the first three fix the map between the two.
struct AG_corner {
  float x = 0, z = 0, s = 0, t = 0;
};
using AG_corners = AG_corner[4];

void AG_tex_to_local(const AG_corners& c, float s, float t, float& x, float& z);
void AG_local_to_tex(const AG_corners& c, float x, float z, float& s, float& t);
// Inside a convex polygon of count (x, z) points; a degenerate edge makes
// every point outside.
bool AG_inside_convex(const float* pts, int count, float x, float z);
// The crop polygon of a placed tile: the tile's own crop (metres of its
// frame) or its whole rectangle, in the local frame.
void make_crop_poly(const std::vector<float>& tile_crop, const float origin[2], const float a[2], const float b[2],
                    float length_a, float length_b, std::vector<float>& out);

// Drapes the tile's texture inside the crop polygon (at most 8 points).
void AG_do_one_tile(const AG_corners& c, const float* crop, int crop_count, REN_degree* tile,
                    REN_extrude_patch* patch, float far_dist);
void AG_do_objects(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float* crop, int crop_count,
                   float heading, REN_extrude_object* objects, int probe, REN_degree* tile);
// Raises the tile's facade footprints on the terrain at its ground point;
// the crop polygon does not limit them.
void AG_do_facades(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float* crop, int crop_count,
                   REN_extrude_patch* patch, REN_extrude_object* objects, int probe, REN_degree* tile);

// The tile's single trees and tree lines, in three distance bands.
void AG_do_trees(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float* crop, int crop_count,
                 float heading, REN_degree* tile, REN_extrude_patch* patch, const REN_ytest_tri*& hint);
// Appends the cards of the trees from (x0, z0) to (x1, z1); equal ends are
// one tree. heading 0 and width 0 ask for random ones.
void AG_do_one_tree_line(float x0, float z0, float x1, float z1, REN_degree* tile, const forest_info_struct& forest,
                         float heading, float width, int layer, std::vector<float> pos[3], std::vector<float> st[3],
                         const REN_ytest_tri*& hint);
// Fills the sorted rasterizer's polygon (x local x, y local z) with trees
// of the layer, skipping points inside the exclusion quads (8 floats each).
void AG_do_forest(const std::vector<float>& exclusions, const AG_entity& def, PolyRasterizer<float>& raster,
                  int layer, REN_degree* tile, REN_extrude_patch* patch, const REN_ytest_tri*& hint);

// One tile of a point definition at (x, z) with a heading in degrees (the
// compass direction of the tile's depth axis).
void AG_extrude_point(float x, float y, float z, float heading, const AG_point& def, REN_degree* tile,
                      REN_extrude_patch* patch, REN_extrude_object* objects, int probe, int mode);

// A block definition filling the four-sided polygon corners (x, y, z
// each, the first side giving the block's direction); param picks the
// spelling set.
void AG_extrude_block(const float corners[12], const AG_block& def, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int probe, int mode, unsigned param);

// Debugging aid: the rectangle (uA, vA)-(uB, vB) of a placement frame
// (axes as east, north pairs) as four permanent debug lines on the
// terrain of the tile.
void ag_debug_rect_basis(const float origin[3], const float axis_u[2], const float axis_v[2], float uA, float vA,
                         float uB, float vB, REN_degree* tile, int probe, float r, float g, float b);
