/*
 * Turns flat triangle lists, quads and strips into meshes that follow the terrain. The sink-bound
 * drape functions reduce their input to corner triples, which drape_pieces and split_one cut
 * against the grid into one growing list of loose triangles. finish_drape snaps that list and
 * hands it to optimize_tris, which welds, clips, recomputes normals and fills the sink's buffer;
 * drape_tris_xdl cuts and snaps alike but ends in weld_into_xdl. Snapping has to precede welding,
 * so that points computed separately for neighbouring triangles can agree and merge. Hard surface
 * leaves earlier, taken from the undraped input.
 */
#include "scenery/ren_extrude_utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ogl/ogl_mesh_clip.h"
#include "ogl/ogl_mesh_utils.h"
#include "ogl/ogl_xdl.h"
#include "scenery/ren_extrude_sinks.h"
#include "tiles/ren_ytest.h"
#include "utl/lazy_mempool.h"

// Each factor is steps per unit, so the default 256 snaps normals to 1/256. The default 0 leaves
// positions unsnapped, because OGL_snap_round skips zero factors.
UTL_stat drape_lock_mesh_v("drape/lock_mesh_v", stat_control, 0.0f);
UTL_stat drape_lock_mesh_n("drape/lock_mesh_n", stat_control, 256.0f);
UTL_stat drape_lock_mesh_st("drape/lock_mesh_st", stat_control, 2048.0f);
UTL_stat perf_kill_draped_hard("perf/kill_draped_hard_tris", stat_control, 0.0f);

namespace {

bool finite_vertex(const float* v, int stride)
{
  for (int j = 0; j < stride; ++j)
    if (!std::isfinite(v[j])) return false;
  return true;
}

// The whole triangles of a list whose every component is finite. A NaN
// would weld with any vertex and an infinity would wreck the list's bounds,
// so such triangles never reach the welding. Returns the list itself when
// nothing had to go.
const float* finite_tris(const float* v, int& count, int stride, std::vector<float>& keep)
{
  // count is in and out: 8 vertices come back as 6, the incomplete last triangle being dropped.
  const int whole = count / 3 * 3;
  bool clean = true;
  for (int i = 0; i < whole && clean; ++i) clean = finite_vertex(v + static_cast<std::ptrdiff_t>(i) * stride, stride);
  if (clean) {
    count = whole;
    // The result aliases the caller's array here but points into keep below, so keep must outlive
    // every use of it.
    return v;
  }
  keep.clear();
  for (int t = 0; t < whole; t += 3) {
    const float* a = v + static_cast<std::ptrdiff_t>(t) * stride;
    // Three consecutive vertices are tested as one run of 3 * stride floats, so one bad component
    // drops the whole triangle and keeps the rest aligned in threes.
    if (finite_vertex(a, 3 * stride)) keep.insert(keep.end(), a, a + 3 * stride);
  }
  count = static_cast<int>(keep.size()) / stride;
  return keep.data();
}

// Sends the input's own triangles (given by corner indices) as hard
// surface in the overlay set.
void send_hard(REN_extrude_patch* sink, const float* v, int vertex_count, int stride, const std::vector<int>& idx,
               int surface)
{
  if (idx.empty()) return;
  sink->extrude_patch_surface(vertex_count, static_cast<int>(idx.size()), v, idx.data(), 0, stride,
                              surface | surface_overlay_bit);
}

bool hard_wanted(int surface) { return surface != 0 && perf_kill_draped_hard.value == 0.0f; }

// Cuts triangle (a, b, c) along the mesh and appends the pieces to out,
// with the corners' attributes interpolated.
void split_one(const float* a, const float* b, const float* c, int stride, int first_attr, int end_attr,
               const REN_ytest_buckets* grid, const float* level, std::vector<float>& pieces, std::vector<float>& out)
{
  // The quad and strip paths arrive here without passing finite_tris, so bad corners are caught
  // per triangle and the neighbours still get draped.
  if (!finite_vertex(a, stride) || !finite_vertex(b, stride) || !finite_vertex(c, stride)) return;
  // Just x and z go to the cutter; the input's own heights play no part in the draped result.
  const float foot[6] = {a[0], a[2], b[0], b[2], c[0], c[2]};
  pieces.clear();
  grid->tri_split(foot, pieces, level);
  const std::size_t points = pieces.size() / 3;
  if (points == 0) return;
  const std::size_t at = out.size();
  // Components that are neither position nor interpolated attribute stay 0, normals among them
  // until the weld step recomputes them. dst is taken after the resize because growing may move
  // the buffer.
  out.resize(at + points * static_cast<std::size_t>(stride), 0.0f);
  float* dst = out.data() + at;
  for (std::size_t p = 0; p < points; ++p) std::memcpy(dst + p * static_cast<std::size_t>(stride), &pieces[3 * p], 12);
  // Runs after the positions are copied in, since dst is what tells the interpolation where each
  // piece point lies within a, b, c.
  if (end_attr > first_attr) OGL_bathy_interp(a, b, c, dst, static_cast<int>(points), stride, first_attr, end_attr);
}

// Snaps the draped pieces and sends them on.
void finish_drape(std::vector<float>& out, int stride, int normal_offset, int first_attr, int end_attr,
                  REN_extrude_patch* sink, float near_dist, float far_dist, const float* cutters, int cutter_count)
{
  if (out.empty()) return;
  std::vector<float> factors;
  calc_draped_rounding(factors, stride, normal_offset, first_attr, end_attr);
  const int n = static_cast<int>(out.size()) / stride;
  OGL_snap_round(out.data(), n, stride, factors.data());
  // Surface is passed as 0 because the drape functions have already sent the hard surface; a code
  // here would collect it a second time.
  optimize_tris(out.data(), n, stride, normal_offset, first_attr, end_attr, sink, near_dist, far_dist, cutters,
                cutter_count, 0);
}

void drape_pieces(const float* v, int tri_count, const int* corners, int stride, int first_attr, int end_attr,
                  const REN_ytest_buckets* grid, const float* level, std::vector<float>& out)
{
  std::vector<float> pieces;
  for (int t = 0; t < tri_count; ++t) {
    const int* k = corners + 3 * t;
    split_one(v + static_cast<std::ptrdiff_t>(k[0]) * stride, v + static_cast<std::ptrdiff_t>(k[1]) * stride,
              v + static_cast<std::ptrdiff_t>(k[2]) * stride, stride, first_attr, end_attr, grid, level, pieces, out);
  }
}

// The welded, normal-recomputed mesh of a triangle list, into a display list.
void weld_into_xdl(float* v, int count, int stride, int normal_offset, xdl* list)
{
  // These pointers refer into v, so v must stay alive until the final copy, and the recomputed
  // normals are written back into it.
  std::vector<float*> distinct;
  std::vector<int> idx;
  OGL_index(v, count, stride, stride, distinct, idx);
  if (idx.empty()) return;
  if (normal_offset != -1)
    OGL_calc_tri_mesh_normals(distinct.cbegin(), distinct.cend(), idx.cbegin(), idx.cend(), 0, normal_offset);
  float *xyz = nullptr, *nrm = nullptr, *st = nullptr;
  int* out_idx = nullptr;
  int base = 0, list_stride = 0;
  xdl_reserve_command(list, static_cast<int>(distinct.size()), static_cast<int>(idx.size()), &xyz, &nrm, nullptr, &st,
                      nullptr, &out_idx, &base, &list_stride);
  // Local indices are shifted to where the list placed this block: with base 40, local index 2
  // becomes 42.
  for (std::size_t i = 0; i < idx.size(); ++i) out_idx[i] = idx[i] + base;
  const int copy = std::min(stride, list_stride);
  // Whole vertices are copied through the position pointer, which relies on position being the
  // first component of the interleaved layout.
  for (std::size_t i = 0; i < distinct.size(); ++i)
    std::memcpy(xyz + i * static_cast<std::size_t>(list_stride), distinct[i], static_cast<std::size_t>(copy) * 4);
}

}  // namespace

// Later assignments override earlier ones. With default tunables, stride 8, normals at 3 and
// attributes [6, 8) give 0, 0, 0, 256, 256, 256, 2048, 2048; with normal_offset -1 components 3 to
// 5 keep drape_other_rounding.
void calc_draped_rounding(std::vector<float>& factors, int stride, int normal_offset, int first_attr, int end_attr)
{
  factors.assign(static_cast<std::size_t>(std::max(stride, 0)), drape_other_rounding);
  for (int j = 0; j < 3 && j < stride; ++j) factors[static_cast<std::size_t>(j)] = drape_lock_mesh_v.value;
  if (normal_offset != -1)
    for (int j = normal_offset; j < normal_offset + 3 && j < stride; ++j)
      factors[static_cast<std::size_t>(j)] = drape_lock_mesh_n.value;
  for (int j = std::max(first_attr, 0); j < end_attr && j < stride; ++j)
    factors[static_cast<std::size_t>(j)] = drape_lock_mesh_st.value;
}

// For example, 0.7071 with factor 256 gives 181.02, rounds to 181 and becomes 0.70703125. The zero
// test also prevents a division by zero.
void OGL_snap_round(float* vertices, int vertex_count, int stride, const float* factors)
{
  for (int i = 0; i < vertex_count; ++i, vertices += stride)
    for (int j = 0; j < stride; ++j)
      if (factors[j] != 0.0f) vertices[j] = std::roundf(vertices[j] * factors[j]) / factors[j];
}

void drape_tris(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr, int end_attr,
                const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink, float near_dist,
                float far_dist, const float* cutters, int cutter_count, int surface)
{
  if (vertex_count < 3 || grid == nullptr) return;
  if (hard_wanted(surface)) {
    std::vector<float> keep;
    int n = vertex_count;
    const float* v = finite_tris(vertices, n, stride, keep);
    std::vector<const float*> distinct;
    std::vector<int> idx;
    // Welds on the three position floats alone, so corners that differ just in normal or texture
    // share one hard-surface vertex. The positions are then packed to stride 3 to match the
    // indices.
    OGL_index(v, n, stride, 3, distinct, idx);
    std::vector<float> xyz;
    xyz.reserve(distinct.size() * 3);
    for (const float* d : distinct) xyz.insert(xyz.end(), d, d + 3);
    send_hard(sink, xyz.data(), static_cast<int>(distinct.size()), 3, idx, surface);
  }
  std::vector<int> corners;
  // Leftover vertices are ignored: 7 vertices give the corners 0 to 5, two triangles.
  for (int k = 0; k + 2 < vertex_count; k += 3) corners.insert(corners.end(), {k, k + 1, k + 2});
  std::vector<float> out;
  drape_pieces(vertices, static_cast<int>(corners.size()) / 3, corners.data(), stride, first_attr, end_attr, grid,
               level, out);
  finish_drape(out, stride, normal_offset, first_attr, end_attr, sink, near_dist, far_dist, cutters, cutter_count);
}

void drape_quads(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr, int end_attr,
                 const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink, float near_dist,
                 float far_dist, const float* cutters, int cutter_count, int surface)
{
  if (vertex_count < 4 || grid == nullptr) return;
  std::vector<int> corners;
  // Each quad is split along its first-to-third diagonal, so vertices 0 to 3 become (0, 1, 2) and
  // (0, 2, 3) with the same winding.
  for (int k = 0; k + 3 < vertex_count; k += 4) corners.insert(corners.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  if (hard_wanted(surface)) send_hard(sink, vertices, vertex_count, stride, corners, surface);
  std::vector<float> out;
  drape_pieces(vertices, static_cast<int>(corners.size()) / 3, corners.data(), stride, first_attr, end_attr, grid,
               level, out);
  finish_drape(out, stride, normal_offset, first_attr, end_attr, sink, near_dist, far_dist, cutters, cutter_count);
}

void drape_tri_strip(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr,
                     int end_attr, const REN_ytest_buckets* grid, const float* level, REN_extrude_patch* sink,
                     float near_dist, float far_dist, const float* cutters, int cutter_count, int surface)
{
  if (vertex_count < 3 || grid == nullptr) return;
  if (hard_wanted(surface)) {
    // Odd steps swap the first two corners so that all triangles of the strip wind the same way: i
    // = 3 gives (2, 1, 3), i = 4 gives (2, 3, 4).
    std::vector<int> hard{0, 1, 2};
    for (int i = 3; i < vertex_count; ++i) {
      if (i % 2 == 0)
        hard.insert(hard.end(), {i - 2, i - 1, i});
      else
        hard.insert(hard.end(), {i - 1, i - 2, i});
    }
    send_hard(sink, vertices, vertex_count, stride, hard, surface);
  }
  std::vector<int> corners;
  // Walks the strip two triangles at a time with the same winding as the hard surface. Five
  // vertices give (0, 1, 2), (2, 1, 3) and (2, 3, 4); the test on k + 3 leaves out the missing
  // fourth.
  for (int k = 0; k + 2 < vertex_count; k += 2) {
    corners.insert(corners.end(), {k, k + 1, k + 2});
    if (k + 3 < vertex_count) corners.insert(corners.end(), {k + 2, k + 1, k + 3});
  }
  std::vector<float> out;
  drape_pieces(vertices, static_cast<int>(corners.size()) / 3, corners.data(), stride, first_attr, end_attr, grid,
               level, out);
  finish_drape(out, stride, normal_offset, first_attr, end_attr, sink, near_dist, far_dist, cutters, cutter_count);
}

void optimize_tris(float* vertices, int vertex_count, int stride, int normal_offset, int, int,
                   REN_extrude_patch* sink, float near_dist, float far_dist, const float* cutters, int cutter_count,
                   int surface)
{
  if (vertex_count <= 0 || stride < 3) return;
  std::vector<float> keep;
  int n = vertex_count;
  // The cast is sound because the result is either the caller's writable array or keep. When
  // triangles were dropped, normals go into keep and the caller's array stays unchanged.
  float* v = const_cast<float*>(finite_tris(vertices, n, stride, keep));
  std::vector<float*> distinct;
  std::vector<int> idx;
  OGL_index(v, n, stride, stride, distinct, idx);
  // Declared at function scope so that vertices clipping takes from the pool stay valid until they
  // are copied to the sink.
  UTL_lazy_mempool clip_pool(lazy_mempool_chunk_size);
  if (cutter_count > 0 && cutters != nullptr) clip_mesh(distinct, stride, idx, cutters, cutter_count, clip_pool);
  // Clipping may leave nothing, and distinct[0] below needs at least one vertex.
  if (idx.empty()) return;
  // Follows clipping, so the normals come from the triangles that remain.
  if (normal_offset != -1)
    OGL_calc_tri_mesh_normals(distinct.cbegin(), distinct.cend(), idx.cbegin(), idx.cend(), 0, normal_offset);
  float *xyz = nullptr, *nrm = nullptr, *st1 = nullptr, *st2 = nullptr;
  int* out_idx = nullptr;
  int base = 0, sink_stride = 0;
  // The first vertex serves as the placement point, its x at 0 and z at 2 as the sink expects.
  // Texture pairs are requested by stride: 8 asks for the first, 10 for both.
  sink->extrude_patch_indexed(static_cast<int>(distinct.size()), static_cast<int>(idx.size()), distinct[0], &xyz,
                              &nrm, nullptr, stride >= 8 ? &st1 : nullptr, stride >= 10 ? &st2 : nullptr, &out_idx,
                              &base, &sink_stride, near_dist, far_dist);
  // The pointer started as null, so a sink that offers no room ends the work here.
  if (xyz == nullptr) return;
  if (out_idx != nullptr)
    for (std::size_t i = 0; i < idx.size(); ++i) out_idx[i] = idx[i] + base;
  // A sink laid out narrower than the input takes what fits.
  const int copy = std::min(stride, sink_stride);
  for (std::size_t i = 0; i < distinct.size(); ++i)
    std::memcpy(xyz + i * static_cast<std::size_t>(sink_stride), distinct[i], static_cast<std::size_t>(copy) * 4);
  // The indices read back from the sink already include base, so base is passed as the number of
  // the first vertex at xyz.
  if (surface != 0 && out_idx != nullptr)
    sink->extrude_patch_surface(static_cast<int>(distinct.size()), static_cast<int>(idx.size()), xyz, out_idx, base,
                                sink_stride, surface);
}

void drape_tris_xdl(const float* vertices, int vertex_count, int stride, int normal_offset, int first_attr,
                    int end_attr, const REN_ytest_buckets* grid, xdl* list)
{
  if (vertex_count < 3 || grid == nullptr) return;
  std::vector<float> out, pieces;
  for (int k = 0; k + 2 < vertex_count; k += 3) {
    const float* a = vertices + static_cast<std::ptrdiff_t>(k) * stride;
    // No level is passed on this path, and neither cutters nor hard surface apply.
    split_one(a, a + stride, a + 2 * stride, stride, first_attr, end_attr, grid, nullptr, pieces, out);
  }
  if (out.empty()) return;
  std::vector<float> factors;
  calc_draped_rounding(factors, stride, normal_offset, first_attr, end_attr);
  const int n = static_cast<int>(out.size()) / stride;
  OGL_snap_round(out.data(), n, stride, factors.data());
  weld_into_xdl(out.data(), n, stride, normal_offset, list);
}

void push_tris_xdl(const float* vertices, int vertex_count, int stride, int, int, int, xdl* list)
{
  std::vector<float> keep;
  int n = vertex_count;
  const float* v = finite_tris(vertices, n, stride, keep);
  if (n <= 0) return;
  // Welding takes writable vertices while the input is const, hence the copy. Passing -1 below
  // keeps the normals the caller supplied.
  std::vector<float> copy(v, v + static_cast<std::ptrdiff_t>(n) * stride);
  weld_into_xdl(copy.data(), n, stride, -1, list);
}
