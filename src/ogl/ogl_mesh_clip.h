#pragma once
// Clips an indexed triangle mesh against planes that each apply only near a
// point. Cut vertices are made once per edge and plane and shared by every
// triangle on that edge, so a welded mesh stays welded.
#include <compare>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

class UTL_lazy_mempool;

// A clip-plane record: a, b, c, d of the plane (a*x + b*y + c*z + d is the
// signed distance; the kept side is where it is not below -clip_band), then
// the centre and squared radius of the sphere within which it applies.
inline constexpr int clip_plane_floats = 8;
inline constexpr int clip_plane_sphere_offset = 4;
// Distances within this band count as on the plane: no cut is made there.
inline constexpr float clip_band = 0.01f;

// A vertex index and its class against a plane: 1 inside, 0 on, -1 outside.
using clip_vert = std::pair<int, int>;

struct clip_vert_outside {
  bool operator()(const clip_vert& v) const { return v.second == -1; }
};

// An edge (lower index, higher index) cut by a plane.
struct cut_src {
  int lo;
  int hi;
  int plane;
  auto operator<=>(const cut_src&) const = default;
};

using cut_cache = std::map<cut_src, int>;

// Clips in place: cut vertices come from the pool (vertex_size floats
// each, valid until the pool goes) and are appended; the index vector is
// replaced; when anything changed and triangles remain, vertices no
// triangle uses are dropped and the rest renumbered.
void clip_mesh(std::vector<float*>& vertices, int vertex_size, std::vector<int>& indices,
               const float* planes, int plane_count, UTL_lazy_mempool& pool);

// Appends what is left of one triangle as a fan; true when it was cut or
// lost a vertex.
bool clip_triangle(const int* tri, std::back_insert_iterator<std::vector<int>> out,
                   std::vector<float*>& vertices, UTL_lazy_mempool& pool, int vertex_size,
                   cut_cache& cache, const float* planes, int plane_count);

// The vertex where edge u-v crosses the plane of `plane` (index k), made
// on first use.
int find_make_cut(int u, int v, std::vector<float*>& vertices, UTL_lazy_mempool& pool,
                  int vertex_size, const float* plane, int k, cut_cache& cache);

// True when the vertex lies outside the sphere (centre x, y, z, squared
// radius).
bool test_cull_vert(const clip_vert& v, const float* sphere, const std::vector<float*>& vertices);
// Sets v's class against the plane (a, b, c, d).
void test_clip_vert(clip_vert& v, const float* plane, const std::vector<float*>& vertices);

// Drops vertices no index refers to; the rest are renumbered in order of
// first reference.
void mesh_compact(std::vector<float*>& vertices, std::vector<int>& indices);

// Index of the component of greatest magnitude, the lower on a tie; 0 when
// n is below 2.
int longest_coord(const float* v, int n);
