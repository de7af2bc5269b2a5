#pragma once
// Draping flat geometry onto a tile's terrain mesh: every input triangle is
// cut along the mesh triangles beneath it, takes the mesh's heights, has
// its attributes interpolated over the pieces, is snapped, welded into an
// indexed mesh with fresh normals, and goes to a patch sink or a display
// list. No state between calls; safe on several workers at once.
//
// A vertex is `stride` floats: x, y, z first; normal_offset names three
// normal components to recompute (-1: none); [first_attr, end_attr) are
// interpolated over the pieces. Vertices reaching a sink have stride 6, 8
// or 10 (position, normal, then one or two texture pairs).
#include <vector>

#include "utl/stats.h"

class REN_extrude_patch;
struct REN_ytest_buckets;
struct xdl;

// Tunables: snapping factors for positions, normals and attributes, and a
// switch that drops the hard surface of draped geometry.
extern UTL_stat drape_lock_mesh_v;       // "drape/lock_mesh_v"
extern UTL_stat drape_lock_mesh_n;       // "drape/lock_mesh_n"
extern UTL_stat drape_lock_mesh_st;      // "drape/lock_mesh_st"
extern UTL_stat perf_kill_draped_hard;   // "perf/kill_draped_hard_tris"

// The factor of components that are neither position, normal nor attribute.
inline constexpr float drape_other_rounding = 1048576.0f;

// cutters: 8 floats each (plane a, b, c, d; sphere centre and squared
// radius), cutter_count of them, or null and 0. A non-zero surface code
// sends the input as hard surface (overlay set) before draping.
void drape_tris(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr, int end_attr,
                const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink, float near_dist,
                float far_dist, const float* cutters, int cutter_count, int surface);
void drape_quads(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr, int end_attr,
                 const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink, float near_dist,
                 float far_dist, const float* cutters, int cutter_count, int surface);
void drape_tri_strip(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr,
                     int end_attr, const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink,
                     float near_dist, float far_dist, const float* cutters, int cutter_count, int surface);
// Welds, clips and sends a triangle list without draping; normals are
// written into vertices.
void optimize_tris(float* vertices, int vertex_count, int stride, int normal_offset, int first_attr, int end_attr,
                   REN_extrude_patch* sink, float near_dist, float far_dist, const float* cutters, int cutter_count,
                   int surface);
// Drapes (or only welds) a triangle list into one display list of
// position, normal and one texture pair; stride 8.
void drape_tris_xdl(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr,
                    int end_attr, const REN_ytest_buckets* grid, xdl* list);
void push_tris_xdl(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr,
                   int end_attr, xdl* list);

void calc_draped_rounding(std::vector<float>& factors, int stride, int normal_offset, int first_attr, int end_attr);
// Each component j with a non-zero factor f becomes roundf(v * f) / f.
void OGL_snap_round(float* vertices, int vertex_count, int stride, const float* factors);
